#include "tests/program_runner.h"

#include <fcntl.h>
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
#include <thread>

namespace fs = std::filesystem;

std::vector<std::string> ProgramRun::Pages() const {
  std::vector<std::string> pages(1);
  for (char c : output) {
    if (c == '\f') {
      pages.emplace_back();
    } else {
      pages.back() += c;
    }
  }
  return pages;
}

ScratchFolder::ScratchFolder(bool withDataFiles) {
  std::string pattern = (fs::temp_directory_path() / "drenagem-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (withDataFiles && fs::exists(DRENAGEM_DATA_DIR)) {
    for (const auto& entry : fs::directory_iterator(DRENAGEM_DATA_DIR)) {
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') fs::copy_file(entry.path(), fs::path(path_) / entry.path().filename());
    }
  }
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void ScratchFolder::Write(const std::string& name, const std::string& content) const {
  std::ofstream(File(name), std::ios::binary) << content;
}

std::string ScratchFolder::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool ScratchFolder::Exists(const std::string& name) const { return fs::exists(File(name)); }

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

ProgramRun RunProgram(const std::string& answers, const ScratchFolder& folder,
                      int timeoutSeconds) {
  // Answers and screen live outside the folder, so that the folder holds only the program's.
  char inName[] = "/tmp/drenagem-in-XXXXXX";
  char outName[] = "/tmp/drenagem-out-XXXXXX";
  const int inFd = mkstemp(inName);
  const int outFd = mkstemp(outName);
  if (inFd < 0 || outFd < 0) throw std::runtime_error("mkstemp failed");
  if (write(inFd, answers.data(), answers.size()) != static_cast<ssize_t>(answers.size())) {
    throw std::runtime_error("cannot write answers");
  }
  lseek(inFd, 0, SEEK_SET);
  const pid_t child = fork();
  if (child == 0) {
    dup2(inFd, STDIN_FILENO);
    dup2(outFd, STDOUT_FILENO);
    dup2(outFd, STDERR_FILENO);
    if (chdir(folder.Path().c_str()) != 0) _exit(126);
    execl(DRENAGEM_BINARY, DRENAGEM_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      run.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  std::ifstream out(outName, std::ios::binary);
  std::ostringstream text;
  text << out.rdbuf();
  run.output = text.str();
  close(inFd);
  close(outFd);
  unlink(inName);
  unlink(outName);
  return run;
}
