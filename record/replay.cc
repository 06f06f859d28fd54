// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/replay.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "base/program_stop.h"
#include "base/whole_file.h"
#include "record/markdown.h"
#include "record/memorial.h"
#include "record/record_file.h"
#include "record/record_reader.h"
#include "record/session_rerun.h"
#include "record/sha256.h"

namespace {

constexpr std::string_view kNetworkKind = "Rede";  // a network's section, sized from its table

// The lines compared: all but the heading (number, time) and the figures' links.
std::vector<std::string> ComparedLines(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& line : LinesOf(text)) {
    if (line.starts_with(kSectionHeading) || line.starts_with("![")) continue;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> CellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t from = 1;
  while (from < row.size()) {
    std::size_t end = row.find(" |", from);
    if (end == std::string::npos) break;
    std::string cell = row.substr(from, end - from);
    while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
    cells.push_back(cell);
    from = end + 2;
  }
  return cells;
}

std::string Plain(std::string cell) {
  std::string plain;
  for (const char c : cell) {
    if (c != '*' && c != '`') plain += c;
  }
  return plain.empty() ? "(vazio)" : plain;
}

std::string Quote(const std::string& text) { return "«" + text + "»"; }

}  // namespace

std::optional<std::string> FirstDifference(const std::string& recorded, const std::string& redone) {
  const std::vector<std::string> a = ComparedLines(recorded);
  const std::vector<std::string> b = ComparedLines(redone);
  std::vector<std::string> header;  // of the table the current line is in
  bool inTable = false;
  for (std::size_t k = 0; k < a.size() || k < b.size(); ++k) {
    if (k >= a.size()) return "o cálculo refeito continua além do registrado: " + Quote(b[k]);
    if (k >= b.size()) return "o registrado continua além do cálculo refeito: " + Quote(a[k]);
    const bool row = a[k].starts_with("|");
    if (row && !inTable) header = CellsOf(a[k]);
    inTable = row;
    if (a[k] == b[k]) continue;
    if (!row || !b[k].starts_with("|")) {
      return "linha " + Quote(a[k]) + " registrada, " + Quote(b[k]) + " refeita";
    }
    const std::vector<std::string> x = CellsOf(a[k]);
    const std::vector<std::string> y = CellsOf(b[k]);
    for (std::size_t j = 0; j < x.size() || j < y.size(); ++j) {
      const std::string left = j < x.size() ? x[j] : "";
      const std::string right = j < y.size() ? y[j] : "";
      if (left == right) continue;
      std::string field = Plain(x.empty() ? "" : x[0]);
      if (header.size() == 3 && header[2] == "Unidade" && x.size() == 3 && !x[2].empty()) {
        field += " (" + x[2] + ")";
      } else if (j > 0 && j < header.size()) {
        field += " — " + Plain(header[j]);
      }
      return Quote(field) + ": registrado " + Plain(left) + ", refeito " + Plain(right);
    }
  }
  return std::nullopt;
}

namespace {

std::string NameOf(const RecordedSection& section) {
  return "Seção " + std::to_string(section.number) + " (" +
         (section.kind.empty() ? std::string("?") : section.kind) + ", linha " +
         std::to_string(section.line) + ")";
}

// The verdict on one section: the rest of its line, and whether it is the same again.
struct Verdict {
  std::string said;
  bool same = false;
  bool given = false;
};

Verdict Differs(std::string said) { return {std::move(said), false, true}; }

// Why a section cannot be run again; nothing when it can.
std::optional<std::string> WhyNotReplayable(const RecordedSection& section) {
  if (!section.complete) return "incompleta: falta a marca de fim da seção";
  if (section.answers && section.abcFound) return std::nullopt;
  const bool edited = DigestOfSection(section.text) != section.digest;
  return std::string(edited ? "editada à mão (o SHA-256 da marca de fim não confere); " : "") +
         "sem " + (section.answers ? "o `abc` inicial" : "as respostas") + ": não pode ser refeita";
}

// A section compared with the one its calculation wrote again (nothing when it wrote none).
Verdict Judge(const RecordedSection& section, const RecordedSection* redone, int status,
              const std::string& trouble) {
  const bool edited = DigestOfSection(section.text) != section.digest;
  const std::string editedNote =
      edited ? "editada à mão (o SHA-256 da marca de fim não confere); " : "";
  if (!trouble.empty()) return Differs(editedNote + "não refeita: " + trouble);
  if (redone == nullptr) {
    return Differs(editedNote + "o cálculo não se completou ao ser refeito (status " +
                   std::to_string(status) + ")");
  }
  if (const auto difference = FirstDifference(section.text, redone->text)) {
    return Differs(editedNote + "difere em " + *difference);
  }
  if (edited) {
    return Differs(
        "editada à mão (o SHA-256 da marca de fim não confere), embora o cálculo refeito dê os "
        "mesmos valores");
  }
  return {"igual", true, true};
}

// One calculation of a session: the sections its one menu choice wrote. Option 2 writes a
// section for each catchment of one choice, and each holds the answers from the choice on: a
// section whose answers go on from the previous one's (more lines, the same ones first), with
// the same abc, was written by the same calculation, which runs again once, from the last.
struct Calculation {
  std::vector<std::size_t> sections;  // in the record's list, in order
};

bool GoesOn(const RecordedSection& last, const RecordedSection& next) {
  if (last.kind == kNetworkKind || next.kind == kNetworkKind || last.abc != next.abc) return false;
  const std::vector<std::string>& before = *last.answers;
  const std::vector<std::string>& after = *next.answers;
  return after.size() > before.size() && std::equal(before.begin(), before.end(), after.begin());
}

// A line for each data table whose fingerprint differs from the one its session recorded.
bool SameTables(const RecordedSession& session, const ReplaySetup& setup, std::ostream& out) {
  bool same = true;
  for (const FileFingerprint& file : session.files) {
    if (file.name == kConstantsFile) continue;
    const std::optional<std::string> now = FileSha256(setup.tablesFolder + "/" + file.name);
    if (now == file.sha256) continue;
    same = false;
    out << "Sessão de " << session.time << " (linha " << session.line << "): a tabela " << file.name
        << " difere da registrada (registrado " << (file.sha256 ? *file.sha256 : "ausente")
        << ", atual " << (now ? *now : "ausente") << ")\n";
  }
  return same;
}

// Every section of one session judged: its calculations run again, all in one run.
void JudgeSession(const std::vector<RecordedSection>& sections,
                  const std::vector<std::size_t>& session, const ReplaySetup& setup,
                  std::vector<Verdict>& verdicts) {
  std::vector<Calculation> calculations;
  for (const std::size_t k : session) {
    if (const auto why = WhyNotReplayable(sections[k])) {
      verdicts[k] = Differs(*why);
      continue;
    }
    if (calculations.empty() ||
        !GoesOn(sections[calculations.back().sections.back()], sections[k])) {
      calculations.emplace_back();
    }
    calculations.back().sections.push_back(k);
  }
  if (calculations.empty()) return;
  std::vector<CalculationToRedo> toRedo;
  for (const Calculation& calculation : calculations) {
    const RecordedSection& last = sections[calculation.sections.back()];
    toRedo.push_back({*last.answers, last.abc, last.kind == kNetworkKind});
  }
  const SessionRedone redone = RedoSession(toRedo, setup.tablesFolder, setup.runner);
  // Each section is compared with the last one the run wrote before it had taken more answers
  // than the section holds: the one those answers, and no more, would have written.
  for (std::size_t c = 0; c < calculations.size(); ++c) {
    const std::vector<RecordedSection>& written = redone.calculations[c].sections;
    std::size_t next = 0;  // the first redone section not yet within the answers
    for (const std::size_t k : calculations[c].sections) {
      const std::size_t answers = sections[k].answers->size();
      while (next < written.size() && written[next].answers &&
             written[next].answers->size() <= answers) {
        ++next;
      }
      verdicts[k] = Judge(sections[k], next > 0 ? &written[next - 1] : nullptr,
                          redone.calculations[c].status, redone.trouble);
    }
  }
}

}  // namespace

int ReplayRecord(const std::string& path, const ReplaySetup& setup, std::ostream& out,
                 std::ostream& err) {
  const std::optional<std::string> text = ReadWholeFile(path).bytes;
  if (!text) {
    err << "drenagem: o memorial " << path << " nao pode ser lido.\n" << std::flush;
    return kExitReplayImpossible;
  }
  const Record record = ReadRecord(*text);
  if (record.sessions.empty()) {
    err << "drenagem: " << path << " nao e um memorial de calculo deste programa.\n" << std::flush;
    return kExitReplayImpossible;
  }
  bool same = true;
  for (const RecordedSession& session : record.sessions) {
    same = SameTables(session, setup, out) && same;
  }
  out << std::flush;
  // The sections by the session their headings name (in a record written before they named
  // one, the session whose header stands above them), the sessions in the order their first
  // sections stand: sessions that ran at the same time, interleaved, each run again whole.
  std::vector<std::vector<std::size_t>> sessions;
  std::map<std::string, std::size_t> sessionOf;
  for (std::size_t k = 0; k < record.sections.size(); ++k) {
    const RecordedSection& section = record.sections[k];
    const std::string key = !section.sessionId.empty()
                                ? "id " + section.sessionId
                                : "header " + std::to_string(section.session);
    const auto [at, added] = sessionOf.try_emplace(key, sessions.size());
    if (added) sessions.emplace_back();
    sessions[at->second].push_back(k);
  }
  // Each section's line in the record's order, written as soon as it and those before it are
  // judged.
  std::vector<Verdict> verdicts(record.sections.size());
  std::size_t written = 0;
  for (const std::vector<std::size_t>& session : sessions) {
    JudgeSession(record.sections, session, setup, verdicts);
    for (; written < verdicts.size() && verdicts[written].given; ++written) {
      out << NameOf(record.sections[written]) << ": " << verdicts[written].said << "\n";
      same = verdicts[written].same && same;
    }
    out << std::flush;
  }
  if (record.sections.empty()) out << "O memorial não tem cálculos registrados.\n";
  out << std::flush;
  return same ? kExitNormal : kExitReplayDiffers;
}
