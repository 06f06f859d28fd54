// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The header of each session in the record.
#include "record/criteria_record.h"
#include "record/markdown.h"
#include "record/sections.h"

std::string SessionHeader(const SessionStart& start) {
  std::string text = std::string(kSessionHeading) + start.time;
  if (!start.id.empty()) text += " (" + start.id + ")";
  text += "\n\n";
  text += TableRow({"Item", "Valor"});
  text += TableRow({"---", "---"});
  text += TableRow({"Programa", "drenagem " + start.version});
  text += TableRow({"Pasta de trabalho", CodeSpan(start.folder)});
  text += TableRow({"Critérios de projeto", start.criteriaFile.empty()
                                                ? std::string("padrão do programa")
                                                : CodeSpan(start.criteriaFile)});
  text += "\n";
  text += TableRow({"Arquivo", "SHA-256 no início da sessão"});
  text += TableRow({"---", "---"});
  for (const FileFingerprint& file : start.files) {
    text += TableRow({CodeSpan(file.name), file.sha256 ? "`" + *file.sha256 + "`" : "ausente"});
  }
  // Every limit the design checks of this session use, in digits that read back exactly: the
  // replay runs the session's calculations again under these, whatever criteria it finds.
  text += "\n" + std::string(kCriteriaHeading) + "\n\n";
  if (start.criteriaFile.empty()) {
    text += "Sem arquivo de critérios: cada limite é o padrão do programa.\n\n";
  } else {
    text += "Arquivo " + CodeSpan(start.criteriaFile) + ", SHA-256 `" + start.criteriaSha256 +
            "`; as chaves que ele não dá têm o padrão do programa.\n\n";
  }
  return text + CriteriaTable(EntriesOf(start.criteria)) + "\n";
}
