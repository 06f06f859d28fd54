// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/replay.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/program_stop.h"
#include "base/whole_file.h"
#include "record/markdown.h"
#include "record/memorial.h"
#include "record/record_file.h"
#include "record/record_reader.h"
#include "record/section_comparison.h"
#include "record/sha256.h"

namespace {

constexpr const char* kAnswersFile = "respostas.txt";
constexpr const char* kRedoneRecord = "refeito.md";
constexpr const char* kNetworkTable = "rede.csv";  // a network's table, sized again

// The criteria file the replay writes for a session whose header lists its criteria.
constexpr const char* kRecordedCriteria = "criterios-registrados.toml";
// The catalog of diameters a network's section gives (the name network/ reads it by).
constexpr const char* kCatalogFile = "DIAMETROS.TXT";

// A private scratch folder, removed with all it holds when this ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/drenagem-refazer-XXXXXX";
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool Ready() const { return !path_.empty(); }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

struct Rerun {
  std::optional<RecordedSection> section;  // the last the program wrote
  int status = -1;
  std::string trouble;  // why it could not run
};

// The program run in a scratch folder with the section's answers and starting abc, under the
// criteria its session lists (the replay's own when it lists none, as before 1.2) and with the
// catalog of diameters it gives.
Rerun RunAgain(const RecordedSection& section, const std::vector<CriterionEntry>& criteria,
               const ReplaySetup& setup) {
  Rerun rerun;
  ScratchFolder scratch;
  if (!scratch.Ready()) {
    rerun.trouble = "a pasta temporária não pôde ser criada";
    return rerun;
  }
  for (const char* table : kRecordedFiles) {
    if (std::string_view(table) == kConstantsFile) continue;
    if (const auto contents = ReadWholeFile(setup.tablesFolder + "/" + table).bytes) {
      WriteWholeFile(scratch.File(table), *contents);
    }
  }
  if (section.abc) WriteWholeFile(scratch.File(kConstantsFile), *section.abc);
  if (section.catalog) WriteWholeFile(scratch.File(kCatalogFile), *section.catalog);
  std::string answers;
  for (const std::string& line : *section.answers) answers += line + "\n";
  if (WriteWholeFile(scratch.File(kAnswersFile), answers) != 0) {
    rerun.trouble = "as respostas não puderam ser gravadas na pasta temporária";
    return rerun;
  }
  std::vector<std::string> words{setup.program, "--memorial", kRedoneRecord};
  // A network's answers are the lines of its table, sized again from a file of their own.
  if (section.kind == "Rede") {
    if (WriteWholeFile(scratch.File(kNetworkTable), answers) != 0) {
      rerun.trouble = "a tabela da rede não pôde ser gravada na pasta temporária";
      return rerun;
    }
    words.push_back("--rede");
    words.push_back(kNetworkTable);
  }
  if (!criteria.empty()) {
    if (WriteWholeFile(scratch.File(kRecordedCriteria), CriteriaFileOf(criteria)) != 0) {
      rerun.trouble = "os critérios não puderam ser gravados na pasta temporária";
      return rerun;
    }
    words.push_back("--criterios");
    words.push_back(kRecordedCriteria);
  } else if (!setup.criteriaFile.empty()) {
    words.push_back("--criterios");
    words.push_back(setup.criteriaFile);
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Nobody watches the screens of a calculation redone, so the title card's seven seconds are
  // not waited: the program runs on the instant clock (the figures do not depend on it).
  std::string clockSetting = kTestClockVariable;
  clockSetting += '=';
  std::vector<char*> environment;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    if (!std::string_view(*variable).starts_with(clockSetting)) environment.push_back(*variable);
  }
  clockSetting += kInstantClock;
  environment.push_back(clockSetting.data());
  environment.push_back(nullptr);
  const std::string answersPath = scratch.File(kAnswersFile);
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(answersPath.c_str(), O_RDONLY);
    const int nothing = open("/dev/null", O_WRONLY);
    if (in < 0 || nothing < 0 || chdir(scratch.Path().c_str()) != 0) _exit(126);
    dup2(in, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(nothing, STDERR_FILENO);
    execve(argv[0], argv.data(), environment.data());
    _exit(127);
  }
  if (child < 0) {
    rerun.trouble = "o programa não pôde ser iniciado";
    return rerun;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  rerun.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  if (const auto redone = ReadWholeFile(scratch.File(kRedoneRecord)).bytes) {
    Record record = ReadRecord(*redone);
    if (!record.sections.empty() && record.sections.back().complete) {
      rerun.section = std::move(record.sections.back());
      // Each limit read from the criteria file written here is named as the record names it.
      std::vector<std::string> origins;
      for (const CriterionEntry& entry : criteria) origins.push_back(entry.origin);
      if (!criteria.empty()) {
        rerun.section->text = RelabelOrigins(rerun.section->text, kRecordedCriteria, origins);
      }
    }
  }
  return rerun;
}

std::string NameOf(const RecordedSection& section) {
  return "Seção " + std::to_string(section.number) + " (" +
         (section.kind.empty() ? std::string("?") : section.kind) + ", linha " +
         std::to_string(section.line) + ")";
}

std::string Joined(const std::vector<std::string>& notes) {
  std::string text;
  for (const std::string& note : notes) text += (text.empty() ? "" : "; ") + note;
  return text;
}

// The line of one section, and whether it is the same again. faults: what the record's own
// structure says is wrong with it (its number, its time), found before.
bool ReplaySection(const RecordedSection& section, std::vector<std::string> faults,
                   const std::vector<CriterionEntry>& criteria, const ReplaySetup& setup,
                   const std::string& recordFolder, std::ostream& out) {
  out << NameOf(section) << ": ";
  if (!section.complete) {
    faults.push_back("incompleta: falta a marca de fim da seção");
    out << Joined(faults) << "\n";
    return false;
  }
  if (!MarkerFits(section.text, section.digest)) {
    faults.insert(faults.begin(), "editada à mão (o SHA-256 da marca de fim não confere)");
  }
  if (const auto figure = FigureFault(section, recordFolder)) faults.push_back(*figure);
  if (!section.answers || !section.abcFound) {
    faults.push_back(std::string("sem ") + (section.answers ? "o `abc` inicial" : "as respostas") +
                     ": não pode ser refeita");
    out << Joined(faults) << "\n";
    return false;
  }
  const Rerun rerun = RunAgain(section, criteria, setup);
  if (!rerun.trouble.empty()) {
    faults.push_back("não refeita: " + rerun.trouble);
  } else if (!rerun.section) {
    faults.push_back("o cálculo não se completou ao ser refeito (status " +
                     std::to_string(rerun.status) + ")");
  } else if (const auto kind = KindDifference(section, *rerun.section)) {
    faults.push_back("difere em " + *kind);
  } else if (const auto difference = FirstDifference(section.text, rerun.section->text)) {
    faults.push_back("difere em " + *difference);
  } else if (!faults.empty()) {
    out << Joined(faults) << ", embora o cálculo refeito dê os mesmos valores\n";
    return false;
  } else {
    out << "igual\n";
    return true;
  }
  out << Joined(faults) << "\n";
  return false;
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
  const std::size_t slash = path.rfind('/');
  const std::string recordFolder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  NumberingChecker numbers;
  TimeChecker times;
  for (const RecordedSection& section : record.sections) {
    std::vector<std::string> faults;
    if (const auto fault = numbers.Next(section)) faults.push_back(*fault);
    if (const auto fault = times.Next(section, record)) faults.push_back(*fault);
    const std::vector<CriterionEntry> none;
    const std::vector<CriterionEntry>& criteria =
        section.session >= 0 ? record.sessions[static_cast<std::size_t>(section.session)].criteria
                             : none;
    SayCatalogChange(section, setup, out);
    same = ReplaySection(section, std::move(faults), criteria, setup, recordFolder, out) && same;
    out << std::flush;
  }
  if (record.sections.empty()) out << "O memorial não tem cálculos registrados.\n";
  out << std::flush;
  return same ? kExitNormal : kExitReplayDiffers;
}
