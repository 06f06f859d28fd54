// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/program_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/scripted_console.h"

namespace fs = std::filesystem;

std::vector<std::string> ProgramRun::Pages() const { return SplitAtClears(output); }

ScratchFolder::ScratchFolder(bool withDataFiles) {
  // mkdtemp fills in the X's inside this buffer, so path_ can only be taken from it after the call
  // succeeds.
  std::string pattern = (fs::temp_directory_path() / "drenagem-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (withDataFiles && fs::exists(DRENAGEM_DATA_DIR)) {
    for (const auto& entry : fs::directory_iterator(DRENAGEM_DATA_DIR)) {
      // Subfolders and names starting with a dot are left out of the copy.
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
        fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename());
    }
  }
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Deleting entries needs write and search rights on the folder, so the owner's rights come back
  // before remove_all. Errors are swallowed because a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

ScratchWorkingFolder::ScratchWorkingFolder(bool withDataFiles)
    : ScratchFolder(withDataFiles), previous_(fs::current_path()) {
  // The base class has already made the folder and previous_ holds the old working folder, so the
  // move comes last.
  fs::current_path(Path());
}

ScratchWorkingFolder::~ScratchWorkingFolder() {
  std::error_code ignored;
  // This runs before the base destructor, so the process has left the folder by the time it is
  // deleted.
  fs::current_path(previous_, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& content) const {
  std::ofstream(File(name), std::ios::binary) << content;
}

std::string ScratchFolder::Read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string; Exists tells the two cases apart.
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ScratchFolder::Exists(const std::string& name) const { return fs::exists(File(name)); }

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  // Directory iteration has no defined order, so sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

ProgramRun RunProgram(const std::string& answers, const ScratchFolder& folder, int timeoutSeconds,
                      const std::vector<std::string>& wrapper,
                      const std::vector<std::string>& arguments) {
  // The answers come from a file outside the folder; the screen goes through a pipe, so that
  // a limit on file sizes given to the program does not cut its screen.
  char inName[] = "/tmp/drenagem-in-XXXXXX";
  const int inFd = mkstemp(inName);
  int screen[2];
  if (inFd < 0 || pipe(screen) != 0) throw std::runtime_error("cannot prepare the program's input");
  if (write(inFd, answers.data(), answers.size()) != static_cast<ssize_t>(answers.size())) {
    throw std::runtime_error("cannot write answers");
  }
  // The child's stdin shares this file offset, which the write left at the end; without the rewind
  // the program would read no answers.
  lseek(inFd, 0, SEEK_SET);
  // The open descriptor keeps the answers readable after the name is gone.
  unlink(inName);
  std::vector<std::string> command = wrapper;
  command.push_back(DRENAGEM_BINARY);
  command.push_back("--sem-espera");  // the title card's waits return at once
  command.insert(command.end(), arguments.begin(), arguments.end());
  // These pointers refer to the strings in command, which must stay unchanged until execvp.
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    dup2(inFd, STDIN_FILENO);
    dup2(screen[1], STDOUT_FILENO);
    dup2(screen[1], STDERR_FILENO);
    close(screen[0]);
    // _exit skips the exit handlers and stream buffers copied from the parent. Status 126 means
    // the folder could not be entered, 127 that the command could not be started.
    if (chdir(folder.Path().c_str()) != 0) _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(inFd);
  // While the parent held this write end, read could never report the end of the output.
  close(screen[1]);
  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(child, SIGKILL);
      run.timedOut = true;
      break;
    }
    pollfd ready{screen[0], POLLIN, 0};
    // Waits last at most 100 ms, then the deadline is checked again.
    if (poll(&ready, 1, static_cast<int>(std::min<long>(left.count(), 100))) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(screen[0], chunk, sizeof chunk);
    if (got <= 0) break;  // the program and everything it started have closed the screen
    run.output.append(chunk, static_cast<std::size_t>(got));
  }
  close(screen[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // A death by signal is reported as the shell does: SIGKILL, signal 9, gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

bool HaveStrace() { return std::system("command -v strace >/dev/null 2>&1") == 0; }

std::vector<std::string> UnderStrace(const std::vector<std::string>& straceOptions) {
  // Leak detection does not work under ptrace, which strace uses. Inherited options follow, so
  // abort_on_error=1 gives detect_leaks=0:abort_on_error=1, and a later duplicate wins.
  std::string asan = "ASAN_OPTIONS=detect_leaks=0";
  if (const char* options = std::getenv("ASAN_OPTIONS")) {
    asan += ':';
    asan += options;
  }
  std::vector<std::string> wrapper{"env", asan, "strace"};
  wrapper.insert(wrapper.end(), straceOptions.begin(), straceOptions.end());
  return wrapper;
}
