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
#include "record/sha256.h"

namespace {

constexpr const char* kAnswersFile = "respostas.txt";
constexpr const char* kRedoneRecord = "refeito.md";
constexpr const char* kNetworkTable = "rede.csv";  // a network's table, sized again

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

// The program run in a scratch folder with the section's answers and starting abc.
Rerun RunAgain(const RecordedSection& section, const ReplaySetup& setup) {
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
  if (!setup.criteriaFile.empty()) {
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
    }
  }
  return rerun;
}

std::string NameOf(const RecordedSection& section) {
  return "Seção " + std::to_string(section.number) + " (" +
         (section.kind.empty() ? std::string("?") : section.kind) + ", linha " +
         std::to_string(section.line) + ")";
}

// The line of one section, and whether it is the same again.
bool ReplaySection(const RecordedSection& section, const ReplaySetup& setup, std::ostream& out) {
  out << NameOf(section) << ": ";
  if (!section.complete) {
    out << "incompleta: falta a marca de fim da seção\n";
    return false;
  }
  const bool edited = !MarkerFits(section.text, section.digest);
  const std::string editedNote =
      edited ? "editada à mão (o SHA-256 da marca de fim não confere); " : "";
  if (!section.answers || !section.abcFound) {
    out << editedNote << "sem " << (section.answers ? "o `abc` inicial" : "as respostas")
        << ": não pode ser refeita\n";
    return false;
  }
  const Rerun rerun = RunAgain(section, setup);
  if (!rerun.trouble.empty()) {
    out << editedNote << "não refeita: " << rerun.trouble << "\n";
    return false;
  }
  if (!rerun.section) {
    out << editedNote << "o cálculo não se completou ao ser refeito (status " << rerun.status
        << ")\n";
    return false;
  }
  if (const auto difference = FirstDifference(section.text, rerun.section->text)) {
    out << editedNote << "difere em " << *difference << "\n";
    return false;
  }
  if (edited) {
    out << "editada à mão (o SHA-256 da marca de fim não confere), embora o cálculo refeito dê "
           "os mesmos valores\n";
    return false;
  }
  out << "igual\n";
  return true;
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
  }
  for (const RecordedSection& section : record.sections) {
    same = ReplaySection(section, setup, out) && same;
    out << std::flush;
  }
  if (record.sections.empty()) out << "O memorial não tem cálculos registrados.\n";
  out << std::flush;
  return same ? kExitNormal : kExitReplayDiffers;
}
