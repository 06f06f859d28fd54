// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/section_parts.h"

#include "record/markdown.h"
#include "record/sha256.h"

// Builds the pieces of Markdown that a section's text is made of, and the end marker computed over
// that text. The frame supplies what belongs to the calculation's circumstances (number, time,
// session, answers, abc as found), while the constants and catchment data come as results.
// SectionEnd has to come last, since its digest covers the whole text it is given; MarkerFits is
// the check in the other direction.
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
  // Typed constants are tested first, even when abc existed: abcAtStart holds the bytes from
  // before the calculation, so their digest would not vouch for typed values.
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
  // An absent abc gets the sentence, while one that exists but is empty still gets a block, so the
  // two stay distinct.
  if (!frame.abcAtStart) return text + std::string(kNoAbc) + "\n\n";
  return text + FileBlock(*frame.abcAtStart) + "\n";
}

std::string FileBlock(const std::string& bytes) {
  std::string text = FencedBlock(LinesOf(bytes));
  // "A\n" gets no note and "A" does, which keeps their last line ends apart. An empty file has no
  // last line to remark on.
  if (!bytes.empty() && !bytes.ends_with('\n')) text += std::string(kNoFinalLineEnd) + "\n";
  return text;
}

std::string CrossSectionName(SectionKind section) {
  switch (section) {
    case SectionKind::kCircularGallery: return "galeria circular";
    case SectionKind::kRectangularDitch: return "vala retangular";
    case SectionKind::kTrapezoidalDitch: return "vala trapezoidal";
  }
  return "";
}

std::string FormulaName(EntryTimeFormula formula) {
  return formula == EntryTimeFormula::kFaa ? "FAA" : "California Highway and Public Works";
}

std::string ReasonOfFormula(const CatchmentData& data) {
  const std::string D = "D = " + AsTyped(data.D) + " m";
  const std::string S = "S = " + AsTyped(data.S) + " %";
  const std::string longest = AsTyped(kFaaLongestPath) + " m";
  const std::string least = AsTyped(kFaaLeastSlope) + " %";
  const std::string steepest = AsTyped(kFaaSteepestSlope) + " %";
  // ReasonForFormula alone decides; the cases only word its answer, quoting the bound that settled
  // it.
  switch (ReasonForFormula(data.D, data.S)) {
    case FormulaReason::kWithinFaaBounds:
      return "FAA: " + D + " ≤ " + longest + " e " + least + " ≤ " + S + " ≤ " + steepest;
    case FormulaReason::kPathTooLong: return "Califórnia: " + D + " > " + longest;
    case FormulaReason::kSlopeTooGentle: return "Califórnia: " + S + " < " + least;
    case FormulaReason::kSlopeTooSteep: return "Califórnia: " + S + " > " + steepest;
  }
  return "Califórnia";
}

std::string SectionEnd(int number, const std::string& text) {
  return std::string(kSectionEndStart) + std::to_string(number) + " · sha256 " + Sha256Hex(text) +
         " -->\n";
}

bool MarkerFits(const std::string& text, std::string_view digest) {
  if (Sha256Hex(text) == digest) return true;
  // The second try drops the heading but keeps the blank line after it: for "H\n\nB" it digests
  // "\nB". The comparison is exact, so a digest in upper-case digits fits neither way.
  const std::size_t end = text.find('\n');
  return end != std::string::npos && Sha256Hex(std::string_view(text).substr(end + 1)) == digest;
}
