// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program under faults of its surroundings: the constants file cannot be written, the disk
// fills, the process is killed while storing, a data file is not a readable text. In every case
// abc holds its old or its new content, whole, and nothing else is left in the folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/program_runner.h"

namespace {

const std::string kOld = "  40.0000\r\n  -0.7500\r\n   0.2500\r\n";
const std::string kNew = "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";
// Option 2 with constants typed and one catchment computed, back at the menu.
const std::string kStoreAndCompute = "2\n1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\nN\n";

// Runs the program as an unprivileged user when the tests run as root, who ignores file modes.
std::vector<std::string> AsUnprivilegedUser() {
  if (geteuid() != 0) return {};
  return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
}

std::vector<std::string> DataFiles() { return {"GUMBEL.TXT", "PORC1H.TXT", "PORC6MIN.TXT"}; }

std::vector<std::string> WithData(std::vector<std::string> names) {
  for (const auto& name : DataFiles()) names.push_back(name);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Faults, ReadOnlyFolderIsRunTimeError5) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  chmod(folder.File("abc").c_str(), 0644);
  chmod(folder.Path().c_str(), 0555);
  const ProgramRun run = RunProgram(kStoreAndCompute + "4\n", folder, 30, AsUnprivilegedUser());
  chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_NE(run.output.find("Valor de C = 0.2\nRuntime error 005 at "), std::string::npos) << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
  EXPECT_EQ(folder.Names(), WithData({"abc"}));
}

TEST(Faults, ReadOnlyConstantsFileIsRunTimeError5) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  chmod(folder.File("abc").c_str(), 0444);
  chmod(folder.Path().c_str(), 0777);
  const ProgramRun run = RunProgram(kStoreAndCompute + "4\n", folder, 30, AsUnprivilegedUser());
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
  EXPECT_EQ(folder.Names(), WithData({"abc"}));
}

TEST(Faults, FullDiskIsRunTimeError101) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  const ProgramRun run = RunProgram(kStoreAndCompute + "4\n", folder, 30, {"prlimit", "--fsize=10", "--"});
  EXPECT_EQ(run.status, 101) << run.output;
  EXPECT_NE(run.output.find("Valor de C = 0.2\nRuntime error 101 at "), std::string::npos) << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
  EXPECT_EQ(folder.Names(), WithData({"abc"}));
}

// Starts the program on answers that store the constants again and again, and kills it after
// the given time; gives the process id it had.
pid_t RunAndKill(const ScratchFolder& folder, const std::string& answersFile,
                 std::chrono::microseconds after, int signal = SIGKILL) {
  const pid_t child = fork();
  if (child == 0) {
    const int in = open(answersFile.c_str(), O_RDONLY);
    const int out = open("/dev/null", O_WRONLY);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    if (chdir(folder.Path().c_str()) != 0) _exit(126);
    const rlimit noCore{0, 0};  // SIGQUIT leaves no core file in the folder
    setrlimit(RLIMIT_CORE, &noCore);
    execl(DRENAGEM_BINARY, DRENAGEM_BINARY, static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(after);
  kill(child, signal);
  waitpid(child, nullptr, 0);
  return child;
}

// Answers that store the constants 300 times, old and new in turn.
std::string StoreAgainAndAgain() {
  std::string script;
  for (int k = 0; k < 300; ++k) {
    script += k % 2 == 0 ? kStoreAndCompute
                         : "3\n1\n40\n-0.75\n0.25\nS\n0.5\n15\n100\n\n\n0.013\nG\n0.005\n0.8\n"
                           "\n\n\nN\nN\n\n";
  }
  return script;
}

TEST(Faults, KilledWhileStoringLeavesAWholeFile) {
  ScratchFolder answers(false);
  answers.Write("answers", StoreAgainAndAgain());
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delay(0, 40000);
  for (int trial = 0; trial < 40; ++trial) {
    ScratchFolder folder(false);
    folder.Write("abc", kOld);
    const pid_t killed = RunAndKill(folder, answers.File("answers"), std::chrono::microseconds(delay(random)));
    const std::string content = folder.Read("abc");
    EXPECT_TRUE(content == kOld || content == kNew) << "trial " << trial << ": " << content;
    // A kill between naming the new file and renaming it may leave it, whole and named for what
    // it is; the next store removes it, its process being gone, and leaves abc alone.
    const std::string left = ".abc.drenagem-" + std::to_string(killed) + ".tmp";
    const std::vector<std::string> before = folder.Names();
    EXPECT_TRUE(before == std::vector<std::string>{"abc"} ||
                before == (std::vector<std::string>{left, "abc"}))
        << "trial " << trial << ": " << before.size() << " names, first " << before.front();
    if (folder.Exists(left)) {
      const std::string leftContent = folder.Read(left);
      EXPECT_TRUE(leftContent == kOld || leftContent == kNew) << leftContent;
    }
    const ProgramRun next = RunProgram("2\n1\n1\n2\n3\n", folder, 20);
    EXPECT_EQ(next.status, 99);
    EXPECT_EQ(folder.Read("abc"), "   1.0000\r\n   2.0000\r\n   3.0000\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"abc"}) << "trial " << trial;
  }
}

// The signals that end a program from the keyboard or the session wait until a store is done:
// abc is old or new and whole, and no temporary file is left, ever.
TEST(Faults, StoppingSignalsWhileStoringLeaveAWholeFileAndNothingElse) {
  ScratchFolder answers(false);
  answers.Write("answers", StoreAgainAndAgain());
  std::mt19937 random(2024);
  std::uniform_int_distribution<int> delay(0, 40000);
  const int signals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};
  for (int trial = 0; trial < 60; ++trial) {
    ScratchFolder folder(false);
    folder.Write("abc", kOld);
    const int signal = signals[trial % 4];
    RunAndKill(folder, answers.File("answers"), std::chrono::microseconds(delay(random)), signal);
    const std::string content = folder.Read("abc");
    EXPECT_TRUE(content == kOld || content == kNew) << "trial " << trial << ": " << content;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"abc"}) << "trial " << trial << ", signal " << signal;
  }
}

// Option 1 loads the frequency-factor table right after the title card.
ProgramRun RunOptionOne(const ScratchFolder& folder, const std::vector<std::string>& wrapper = {}) {
  return RunProgram("1\n10\n", folder, 60, wrapper);
}

TEST(Faults, DataFileThatIsAFolderIsRunTimeError5) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  std::remove(folder.File("GUMBEL.TXT").c_str());
  mkdir(folder.File("GUMBEL.TXT").c_str(), 0755);
  const ProgramRun run = RunOptionOne(folder);
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_TRUE(run.output.ends_with("\nRuntime error 005 at " + run.output.substr(run.output.size() - 11)))
      << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
}

TEST(Faults, UnreadableDataFileIsRunTimeError5) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  chmod(folder.Path().c_str(), 0755);
  chmod(folder.File("GUMBEL.TXT").c_str(), 0);
  const ProgramRun run = RunOptionOne(folder, AsUnprivilegedUser());
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_NE(run.output.find("Runtime error 005 at "), std::string::npos) << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
}

TEST(Faults, BinaryGarbageInADataFileIsRunTimeError106) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  std::string garbage;
  std::mt19937 random(7);
  for (int k = 0; k < 4096; ++k) garbage += static_cast<char>(random() % 256);
  garbage[0] = '\x81';  // no value of the table can be read from it
  folder.Write("GUMBEL.TXT", garbage);
  const ProgramRun run = RunOptionOne(folder);
  EXPECT_EQ(run.status, 106) << run.output;
  EXPECT_NE(run.output.find("Runtime error 106 at "), std::string::npos);
  EXPECT_EQ(folder.Read("abc"), kOld);
}

}  // namespace
