// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/section_parts.h"

#include "record/markdown.h"
#include "record/sha256.h"

std::string SectionTitle(const SectionFrame& frame, std::string_view kind) {
  std::string title = std::string(kSectionHeading) + std::to_string(frame.number) + " — " +
                      std::string(kind) + " · " + frame.time;
  if (!frame.session.empty()) title.append(kSessionOfSection).append(frame.session);
  return title + "\n\n";
}

std::string ConstantsTable(const ChosenConstants& chosen, const SectionFrame& frame) {
  std::string text = "### Constantes da equação das chuvas\n\n";
  text += TableRow({"Constante", "Valor"});
  text += TableRow({"---", "--:"});
  text += TableRow({"A", Fixed(chosen.constants.A, 4)});
  text += TableRow({"B", Fixed(chosen.constants.B, 4)});
  text += TableRow({"C", Fixed(chosen.constants.C, 4)});
  text += "\n";
  if (chosen.source == ConstantsSource::kTyped) {
    text += "Origem: digitadas neste cálculo (e gravadas em `abc`).\n\n";
  } else if (frame.abcAtStart) {
    text += "Origem: lidas de `abc` (SHA-256 `" + Sha256Hex(*frame.abcAtStart) + "`).\n\n";
  } else {
    text += "Origem: lidas de `abc`.\n\n";
  }
  return text;
}

std::string AnswersAndStart(const SectionFrame& frame) {
  std::string text = std::string(kAnswersHeading) + "\n\n" + FencedBlock(frame.answers) + "\n";
  text += std::string(kAbcHeading) + "\n\n";
  if (!frame.abcAtStart) return text + std::string(kNoAbc) + "\n\n";
  text += FencedBlock(LinesOf(*frame.abcAtStart));
  if (!frame.abcAtStart->empty() && !frame.abcAtStart->ends_with('\n')) {
    text += std::string(kNoFinalLineEnd) + "\n";
  }
  return text + "\n";
}

std::string CrossSectionName(SectionKind section) {
  switch (section) {
    case SectionKind::kCircularGallery: return "galeria circular";
    case SectionKind::kRectangularDitch: return "vala retangular";
    case SectionKind::kTrapezoidalDitch: return "vala trapezoidal";
  }
  return "";
}

std::string DigestOfSection(const std::string& text) {
  const std::size_t end = text.find('\n');
  return Sha256Hex(end == std::string::npos ? std::string_view()
                                            : std::string_view(text).substr(end + 1));
}

std::string SectionEnd(int number, const std::string& text) {
  return std::string(kSectionEndStart) + std::to_string(number) + " · sha256 " +
         DigestOfSection(text) + " -->\n";
}
