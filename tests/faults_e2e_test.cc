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

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/menu_answers.h"
#include "tests/program_runner.h"

namespace {

const std::string kOld = "  40.0000\r\n  -0.7500\r\n   0.2500\r\n";
const std::string kNew = "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";
// Option 2 with constants typed and one catchment computed, back at the menu.
const std::string kStoreAndCompute =
    MenuChoice(Option::kCatchment) + "1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\nN\n";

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
  const ProgramRun run = RunProgram(kStoreAndCompute + Quit(), folder, 30, AsUnprivilegedUser());
  chmod(folder.Path().c_str(), 0755);
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_NE(run.output.find("Valor de C = 0.2\nRuntime error 005 at "), std::string::npos)
      << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
  EXPECT_EQ(folder.Names(), WithData({"abc"}));
}

TEST(Faults, ReadOnlyConstantsFileIsRunTimeError5) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  chmod(folder.File("abc").c_str(), 0444);
  chmod(folder.Path().c_str(), 0777);
  const ProgramRun run = RunProgram(kStoreAndCompute + Quit(), folder, 30, AsUnprivilegedUser());
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
  EXPECT_EQ(folder.Names(), WithData({"abc"}));
}

TEST(Faults, FullDiskIsRunTimeError101) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  const ProgramRun run =
      RunProgram(kStoreAndCompute + Quit(), folder, 30, {"prlimit", "--fsize=10", "--"});
  EXPECT_EQ(run.status, 101) << run.output;
  EXPECT_NE(run.output.find("Valor de C = 0.2\nRuntime error 101 at "), std::string::npos)
      << run.output;
  EXPECT_EQ(folder.Read("abc"), kOld);
  EXPECT_EQ(folder.Names(), WithData({"abc"}));
}

// The steps of a store that a signal is sent at, each named by the system call that begins it
// and its count in the run: the owner and the mode of the new file (written aside, unnamed),
// its flush to disk, its name, the rename over abc, the flush of the folder. strace sends the
// signal as the call is entered, before it is made, so that the signal lands while the one store
// of kStoreAndCompute is under way, at a known point of it.
struct StoreStep {
  const char* call;
  int count;     // the count-th call of that name in the run
  bool renamed;  // the rename is done: abc is the new file
};
const StoreStep kStoreSteps[] = {{"fchown", 1, false}, {"fchmod", 1, false}, {"fsync", 1, false},
                                 {"linkat", 1, false}, {"rename", 1, false}, {"fsync", 2, true}};

std::string Named(const StoreStep& step) {
  return std::string(step.call) + " #" + std::to_string(step.count);
}

// The program storing the constants once, with signal sent at step. The status is the program's
// (strace passes it on): 128 + signal when the signal ended it.
ProgramRun RunSignalledAt(const ScratchFolder& folder, const StoreStep& step, int signal) {
  const std::string at = std::string(step.call) + ":signal=" + std::to_string(signal) +
                         ":when=" + std::to_string(step.count);
  std::vector<std::string> wrapper{"prlimit", "--core=0", "--"};  // SIGQUIT leaves no core file
  for (std::string& word : UnderStrace(
           {"-o", "/dev/null", "-e", std::string("trace=") + step.call, "-e", "inject=" + at})) {
    wrapper.push_back(std::move(word));
  }
  return RunProgram(kStoreAndCompute + Quit(), folder, 30, wrapper);
}

// Killed at any step of a store, abc is whole: the old file up to the rename, the new one after
// it, nothing else, and both are seen. A kill between naming the new file and renaming it leaves
// that file, whole and named for what it is; the next store removes it, its process being gone,
// and leaves abc alone. A step that a run never reaches (a file system without unnamed files has
// no linkat) is not counted.
TEST(Faults, KilledDuringAStoreLeavesTheOldFileOrTheNewOneWhole) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is missing";
  std::set<std::string> seen;
  for (const StoreStep& step : kStoreSteps) {
    ScratchFolder folder(false);
    folder.Write("abc", kOld);
    const ProgramRun run = RunSignalledAt(folder, step, SIGKILL);
    if (run.status != 128 + SIGKILL) {  // the step never came: the store ended as usual
      EXPECT_EQ(run.status, 0) << Named(step) << run.output;
      EXPECT_EQ(folder.Read("abc"), kNew) << Named(step);
      continue;
    }
    const std::string content = folder.Read("abc");
    EXPECT_EQ(content, step.renamed ? kNew : kOld) << Named(step);
    seen.insert(content);
    const std::vector<std::string> names = folder.Names();
    std::vector<std::string> left;
    for (const std::string& name : names) {
      if (name != "abc") left.push_back(name);
    }
    ASSERT_LE(left.size(), 1u) << Named(step) << ": " << left.front();
    if (!left.empty()) {
      EXPECT_THAT(left.front(), ::testing::MatchesRegex("\\.abc\\.drenagem-[0-9]+\\.tmp"));
      EXPECT_EQ(folder.Read(left.front()), kNew) << Named(step);
    }
    const ProgramRun next = RunProgram(MenuChoice(Option::kCatchment) + "1\n1\n2\n3\n", folder, 20);
    EXPECT_EQ(next.status, 99);
    EXPECT_EQ(folder.Read("abc"), "   1.0000\r\n   2.0000\r\n   3.0000\r\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"abc"}) << Named(step);
  }
  EXPECT_EQ(seen, (std::set<std::string>{kOld, kNew}));
}

// The signals that end a program from the keyboard or the session wait until a store is done:
// sent at any step of it, abc is the new file, whole, and no temporary file is left, ever.
TEST(Faults, StoppingSignalsDuringAStoreWaitForItsEnd) {
  if (!HaveStrace()) GTEST_SKIP() << "strace is missing";
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
    int landed = 0;
    for (const StoreStep& step : kStoreSteps) {
      ScratchFolder folder(false);
      folder.Write("abc", kOld);
      const ProgramRun run = RunSignalledAt(folder, step, signal);
      if (run.status == 128 + signal) ++landed;
      EXPECT_TRUE(run.status == 128 + signal || run.status == 0) << run.status;
      EXPECT_EQ(folder.Read("abc"), kNew) << Named(step) << ", signal " << signal;
      EXPECT_EQ(folder.Names(), std::vector<std::string>{"abc"})
          << Named(step) << ", signal " << signal;
    }
    EXPECT_GE(landed, 4) << "signal " << signal;
  }
}

// Option 1 loads the frequency-factor table right after the title card.
ProgramRun RunOptionOne(const ScratchFolder& folder, const std::vector<std::string>& wrapper = {}) {
  return RunProgram(MenuChoice(Option::kRainfallEquation) + "10\n", folder, 60, wrapper);
}

TEST(Faults, DataFileThatIsAFolderIsRunTimeError5) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  std::remove(folder.File("GUMBEL.TXT").c_str());
  mkdir(folder.File("GUMBEL.TXT").c_str(), 0755);
  const ProgramRun run = RunOptionOne(folder);
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_TRUE(
      run.output.ends_with("\nRuntime error 005 at " + run.output.substr(run.output.size() - 11)))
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
