// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The child process of a replay: forked, run in a scratch folder of its own; the stopping
// signals waited for beside the child's end, so that neither is missed.
#include "record/session_rerun.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "base/program_stop.h"
#include "base/terminal_guard.h"
#include "base/whole_file.h"
#include "record/memorial.h"

namespace {

constexpr std::string_view kScratchPrefix = "drenagem-refazer-";  // then "<pid>-XXXXXX"
constexpr const char* kStatusesFile = "estados.txt";

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
}

// A network's catalog of diameters, as network/ reads it from the working folder.
constexpr const char* kCatalogFile = "DIAMETROS.TXT";

// The redone record of the calculation numbered k, in the scratch folder.
std::string RecordName(std::size_t k) { return "refeito-" + std::to_string(k + 1) + ".md"; }

// A file of the private scratch folder, written without being flushed: nobody keeps it.
bool WriteScratchFile(const std::string& path, std::string_view bytes) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool written = true;
  while (written && !bytes.empty()) {
    const ssize_t wrote = write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    written = wrote > 0;
    if (written) bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return close(fd) == 0 && written;
}

// The stopping signals and the child's end, held back while this lives so that they are taken
// only where the replay waits for them (sigwaitinfo); a stopping signal the replay was started
// ignoring stays ignored. SIGCHLD is given its default action meanwhile: a parent that set it
// ignored would otherwise leave no child's end to wait for.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigemptyset(&waited_);
    sigaddset(&waited_, SIGCHLD);
    for (const int signal : kStopSignals) {
      struct sigaction now {};
      if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) {
        sigaddset(&waited_, signal);
      }
    }
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGCHLD, &byDefault, &child_);
    sigprocmask(SIG_BLOCK, &waited_, &saved_);
  }
  ~SignalsHeld() { GiveBack(); }
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

  const sigset_t& Waited() const { return waited_; }
  // As they were before; in the child, before it runs anything.
  void GiveBack() {
    if (given_) return;
    given_ = true;
    sigaction(SIGCHLD, &child_, nullptr);
    sigprocmask(SIG_SETMASK, &saved_, nullptr);
  }

 private:
  sigset_t waited_{};
  sigset_t saved_{};
  struct sigaction child_ {};
  bool given_ = false;
};

// A private scratch folder ("drenagem-refazer-<pid>-XXXXXX" in the temporary folder), removed
// with all it holds when this ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = TemporaryFolder() + "/" + std::string(kScratchPrefix) +
                          std::to_string(getpid()) + "-XXXXXX";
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

// The child: each calculation run in turn, its status written down as it ends. Never returns.
[[noreturn]] void RunInChild(const std::vector<CalculationToRedo>& calculations,
                             const ScratchFolder& scratch, const CalculationRunner& runner) {
  const int nothing = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (nothing < 0 || chdir(scratch.Path().c_str()) != 0) _exit(126);
  dup2(nothing, STDIN_FILENO);  // the calculations read their answers from memory
  dup2(nothing, STDOUT_FILENO);
  dup2(nothing, STDERR_FILENO);
  const int statuses = open(kStatusesFile, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (statuses < 0) _exit(126);
  for (std::size_t k = 0; k < calculations.size(); ++k) {
    const CalculationToRedo& calculation = calculations[k];
    if (calculation.abc) {
      WriteScratchFile(kConstantsFile, *calculation.abc);
    } else {
      unlink(kConstantsFile);
    }
    if (calculation.catalog) {
      WriteScratchFile(kCatalogFile, *calculation.catalog);
    } else {
      unlink(kCatalogFile);
    }
    int status = -1;
    try {
      status = runner(calculation, RecordName(k));
    } catch (...) {
      status = -1;
    }
    const std::string line = std::to_string(status) + "\n";
    if (write(statuses, line.data(), line.size()) < 0) _exit(126);
  }
  _exit(0);
}

// The statuses the child wrote, one per calculation that ended.
std::vector<int> ReadStatuses(const std::string& path) {
  std::vector<int> statuses;
  const std::optional<std::string> text = ReadWholeFile(path).bytes;
  if (!text) return statuses;
  const char* at = text->data();
  const char* const end = at + text->size();
  while (at < end) {
    int status = -1;
    const auto [next, error] = std::from_chars(at, end, status);
    if (error != std::errc{} || next == end || *next != '\n') break;
    statuses.push_back(status);
    at = next + 1;
  }
  return statuses;
}

// A whole decimal pid standing alone.
std::optional<pid_t> PidOf(std::string_view text) {
  int pid = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), pid);
  if (error != std::errc{} || end != text.data() + text.size() || pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

}  // namespace

void RemoveStaleScratchFolders() {
  const std::string tmp = TemporaryFolder();
  DIR* const listing = opendir(tmp.c_str());
  if (listing == nullptr) return;
  while (const dirent* entry = readdir(listing)) {
    std::string_view name = entry->d_name;
    if (!name.starts_with(kScratchPrefix)) continue;
    name.remove_prefix(kScratchPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash != 7) continue;  // "-XXXXXX"
    const std::optional<pid_t> owner = PidOf(name.substr(0, dash));
    if (!owner || *owner == getpid()) continue;
    if (kill(*owner, 0) == 0 || errno != ESRCH) continue;  // alive, or someone else's
    struct stat left {};
    if (fstatat(dirfd(listing), entry->d_name, &left, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISDIR(left.st_mode) || left.st_uid != geteuid()) continue;
    std::error_code ignored;
    std::filesystem::remove_all(tmp + "/" + entry->d_name, ignored);
  }
  closedir(listing);
}

SessionRedone RedoSession(const std::vector<CalculationToRedo>& calculations,
                          const std::string& tablesFolder, const CalculationRunner& runner) {
  SessionRedone redone;
  redone.calculations.resize(calculations.size());
  int stoppedBy = 0;
  {
    SignalsHeld held;
    const ScratchFolder scratch;
    if (!scratch.Ready()) {
      redone.trouble = "a pasta temporária não pôde ser criada";
      return redone;
    }
    for (const char* table : kRecordedFiles) {
      if (std::string_view(table) == kConstantsFile) continue;
      if (const auto contents = ReadWholeFile(tablesFolder + "/" + table).bytes) {
        if (!WriteScratchFile(scratch.File(table), *contents)) {
          redone.trouble = "as tabelas não puderam ser copiadas na pasta temporária";
          return redone;
        }
      }
    }
    const pid_t child = fork();
    if (child == 0) {
      held.GiveBack();
      RunInChild(calculations, scratch, runner);
    }
    if (child < 0) {
      redone.trouble = "o processo do cálculo refeito não pôde ser iniciado";
      return redone;
    }
    for (;;) {
      const int signal = sigwaitinfo(&held.Waited(), nullptr);
      if (signal < 0) continue;  // EINTR: a signal outside the set
      if (signal == SIGCHLD) {
        if (waitpid(child, nullptr, WNOHANG) == child) break;
        continue;
      }
      stoppedBy = signal;
      kill(child, SIGKILL);
      while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    if (stoppedBy == 0) {
      const std::vector<int> statuses = ReadStatuses(scratch.File(kStatusesFile));
      for (std::size_t k = 0; k < calculations.size(); ++k) {
        CalculationRedone& calculation = redone.calculations[k];
        if (k < statuses.size()) calculation.status = statuses[k];
        const std::optional<std::string> text = ReadWholeFile(scratch.File(RecordName(k))).bytes;
        if (!text) continue;
        for (RecordedSection& section : ReadRecord(*text).sections) {
          if (section.complete) calculation.sections.push_back(std::move(section));
        }
      }
    }
  }  // the scratch folder removed, the signals as they were
  if (stoppedBy != 0) {
    raise(stoppedBy);  // its default action ends the replay, as it would have without a child
    _exit(128 + stoppedBy);
  }
  return redone;
}
