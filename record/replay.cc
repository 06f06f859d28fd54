// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/replay.h"

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "base/program_stop.h"
#include "base/whole_file.h"
#include "record/markdown.h"
#include "record/memorial.h"
#include "record/record_file.h"
#include "record/record_reader.h"
#include "record/section_comparison.h"
#include "record/session_rerun.h"
#include "record/sha256.h"

namespace {

constexpr std::string_view kNetworkKind = "Rede";  // a network's section, sized from its table
// The catalog of diameters a network's section gives (the name network/ reads it by).
constexpr const char* kCatalogFile = "DIAMETROS.TXT";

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

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

// What the record itself says is wrong with a section, before it runs again: its marker, its
// number and time (faults, found in the record's order), its figures; and why it cannot be run
// again, if it cannot.
struct Faults {
  std::vector<std::string> notes;
  bool replayable = true;
};

Faults FaultsOf(const RecordedSection& section, std::vector<std::string> notes,
                const std::string& recordFolder, const std::string& recordName) {
  if (!section.complete) {
    notes.push_back("incompleta: falta a marca de fim da seção");
    return {std::move(notes), false};
  }
  if (!MarkerFits(section.text, section.digest)) {
    notes.insert(notes.begin(), "editada à mão (o SHA-256 da marca de fim não confere)");
  }
  if (const auto figure = FigureFault(section, recordFolder, recordName)) notes.push_back(*figure);
  if (section.answers && section.abcFound) return {std::move(notes), true};
  notes.push_back(std::string("sem ") + (section.answers ? "o `abc` inicial" : "as respostas") +
                  ": não pode ser refeita");
  return {std::move(notes), false};
}

// A section compared with the one its calculation wrote again (nothing when it wrote none).
Verdict Judge(const RecordedSection& section, std::vector<std::string> notes,
              const RecordedSection* redone, int status, const std::string& trouble) {
  if (!trouble.empty()) {
    notes.push_back("não refeita: " + trouble);
  } else if (redone == nullptr) {
    notes.push_back("o cálculo não se completou ao ser refeito (status " + std::to_string(status) +
                    ")");
  } else if (const auto kind = KindDifference(section, *redone)) {
    notes.push_back("difere em " + *kind);
  } else if (const auto difference = FirstDifference(section.text, redone->text)) {
    notes.push_back("difere em " + *difference);
  } else if (!notes.empty()) {
    return Differs(Joined(notes) + ", embora o cálculo refeito dê os mesmos valores");
  } else {
    return {"igual", true, true};
  }
  return Differs(Joined(notes));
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
    // Two empty optionals are equal, so a table missing both then and now is no difference.
    if (now == file.sha256) continue;
    same = false;
    out << "Sessão de " << session.time << " (linha " << session.line << "): a tabela " << file.name
        << " difere da registrada (registrado " << (file.sha256 ? *file.sha256 : "ausente")
        << ", atual " << (now ? *now : "ausente") << ")\n";
  }
  return same;
}

// A line when the catalog of diameters of the working folder is not the one a network's
// section was sized with (it is sized again with the recorded one all the same).
void SayCatalogChange(const RecordedSection& section, const ReplaySetup& setup, std::ostream& out) {
  if (!section.catalogFound) return;
  const std::optional<std::string> now =
      ReadWholeFile(setup.tablesFolder + "/" + kCatalogFile).bytes;
  if (now == section.catalog) return;
  const auto named = [](const std::optional<std::string>& catalog) {
    return catalog ? std::string(kCatalogFile) + " " + Sha256Hex(*catalog)
                   : std::string("o padrão do programa");
  };
  out << NameOf(section) << ": o catálogo de diâmetros da pasta de trabalho difere do registrado "
      << "(registrado " << named(section.catalog) << ", atual " << named(now)
      << "); a rede é refeita com o registrado\n";
}

// Every section of one session judged: its calculations run again, all in one run, under the
// criteria the session recorded. faults: each section's, by its index in the record.
void JudgeSession(const Record& record, const std::vector<std::size_t>& session,
                  std::vector<Faults>& faults, const ReplaySetup& setup,
                  std::vector<Verdict>& verdicts) {
  const std::vector<RecordedSection>& sections = record.sections;
  std::vector<Calculation> calculations;
  for (const std::size_t k : session) {
    if (!faults[k].replayable) {
      verdicts[k] = Differs(Joined(faults[k].notes));
      continue;
    }
    if (calculations.empty() ||
        !GoesOn(sections[calculations.back().sections.back()], sections[k])) {
      calculations.emplace_back();
    }
    calculations.back().sections.push_back(k);
  }
  if (calculations.empty()) return;
  const int index = sections[session.front()].session;
  const std::vector<CriterionEntry> none;
  const std::vector<CriterionEntry>& criteria =
      index >= 0 ? record.sessions[static_cast<std::size_t>(index)].criteria : none;
  std::vector<std::string> origins;  // of the limits of the criteria file written for the run
  for (const CriterionEntry& entry : criteria) origins.push_back(entry.origin);
  std::vector<CalculationToRedo> toRedo;
  for (const Calculation& calculation : calculations) {
    const RecordedSection& last = sections[calculation.sections.back()];
    toRedo.push_back({*last.answers, last.abc, last.kind == kNetworkKind, criteria, last.catalog});
  }
  const SessionRedone redone = RedoSession(toRedo, setup.tablesFolder, setup.runner);
  // Each section is compared with the last one the run wrote before it had taken more answers
  // than the section holds: the one those answers, and no more, would have written.
  std::set<std::size_t> held;  // how many answers each section of the session holds
  for (const std::size_t k : session) {
    if (sections[k].answers) held.insert(sections[k].answers->size());
  }
  for (std::size_t c = 0; c < calculations.size(); ++c) {
    const std::vector<RecordedSection>& written = redone.calculations[c].sections;
    std::size_t next = 0;     // the first redone section not yet within the answers
    std::size_t matched = 0;  // the redone sections up to the one the last section matched
    for (const std::size_t k : calculations[c].sections) {
      const std::size_t answers = sections[k].answers->size();
      while (next < written.size() && written[next].answers &&
             written[next].answers->size() <= answers) {
        ++next;
      }
      // A section the answers wrote before this one that the record does not hold: removed, the
      // numbers of those after it written again.
      std::vector<std::string> notes = faults[k].notes;
      std::size_t missing = 0;  // held by no section of the session, even one edited
      for (std::size_t w = matched; w + 1 < next; ++w) {
        if (written[w].answers && !held.contains(written[w].answers->size())) ++missing;
      }
      if (missing > 0) {
        notes.push_back(
            "as suas respostas escrevem antes dela " +
            (missing == 1 ? std::string("uma seção") : std::to_string(missing) + " seções") +
            " que o memorial não tem");
      }
      matched = std::max(matched, next);
      std::optional<RecordedSection> relabelled;
      if (next > 0) {
        relabelled = written[next - 1];
        // The limits of the criteria file written for the run are named as the record names them.
        if (!criteria.empty()) {
          relabelled->text = RelabelOrigins(relabelled->text, kRecordedCriteriaFile, origins);
        }
      }
      verdicts[k] = Judge(sections[k], std::move(notes), relabelled ? &*relabelled : nullptr,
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
    if (session.criteria.empty()) continue;
    if (const auto change = FirstChangedEntry(session.criteria, setup.criteriaNow)) {
      out << "Sessão de " << session.time << " (linha " << session.line
          << "): os critérios de projeto da pasta de trabalho diferem dos registrados (" << *change
          << "); os cálculos são refeitos com os registrados\n";
    }
  }
  // Text between sections, which no calculation wrote.
  for (const StrayLine& stray : record.stray) {
    out << "Linha " << stray.line << ": texto fora das seções, que nenhum cálculo escreveu: «"
        << stray.text << "»\n";
    same = false;
  }
  // What the record's own structure says of each section: its number and time in the record's
  // order, its marker and figures.
  const std::size_t slash = path.rfind('/');
  const std::string recordFolder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string recordName = slash == std::string::npos ? path : path.substr(slash + 1);
  std::vector<Faults> faults;
  NumberingChecker numbers;
  TimeChecker times;
  for (const RecordedSection& section : record.sections) {
    std::vector<std::string> notes;
    if (const auto fault = numbers.Next(section)) notes.push_back(*fault);
    if (const auto fault = times.Next(section, record)) notes.push_back(*fault);
    if (const auto fault = SessionFault(section, record)) notes.push_back(*fault);
    faults.push_back(FaultsOf(section, std::move(notes), recordFolder, recordName));
    SayCatalogChange(section, setup, out);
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
  if (!sessions.empty()) RemoveStaleScratchFolders();  // of replays killed before this one
  // Each section's line in the record's order, written as soon as it and those before it are
  // judged.
  std::vector<Verdict> verdicts(record.sections.size());
  std::size_t written = 0;
  for (const std::vector<std::size_t>& session : sessions) {
    JudgeSession(record, session, faults, setup, verdicts);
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
