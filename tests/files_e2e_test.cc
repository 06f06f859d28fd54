// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program among the user's files and streams: a store changes abc and nothing else, follows
// a link and keeps the file's mode and owner; what is not a file is refused at once; a failed
// screen ends the program with its own status; an endless answer line takes bounded memory.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/console.h"
#include "tests/menu_answers.h"
#include "tests/program_runner.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "  40.0000\r\n  -0.7500\r\n   0.2500\r\n";
const std::string kNew = "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";
// Option 2 with the constants typed (a store) and one catchment computed, then option 4.
const std::string kStoreAndCompute =
    MenuChoice(Option::kCatchment) + "1\n60\n-0.8\n0.2\n200\n1\n0.9\n50000\nN\n" + Quit();
// Option 1 with all its answers: it loads its three data files, stores and ends.
const std::string kOptionOne =
    MenuChoice(Option::kRainfallEquation) +
    "10\n83.5\n112.0\n96.4\n140.2\n78.9\n105.3\n121.7\n99.0\n88.6\n131.8\nD\n25\n\n" + Quit();

std::vector<std::string> WithDataFiles(std::vector<std::string> names) {
  for (const char* data : {"GUMBEL.TXT", "PORC1H.TXT", "PORC6MIN.TXT"}) names.push_back(data);
  std::sort(names.begin(), names.end());
  return names;
}

// A wrapper that starts the program with its standard output sent elsewhere: where is what
// follows ">" in the shell ("/dev/full", "&-", a quoted path).
std::vector<std::string> ScreenTo(const std::string& where) {
  return {"sh", "-c", "exec \"$0\" >" + where};
}

// The output ends with the line of run-time error code.
bool EndsWithRunTimeError(const std::string& output, const std::string& code) {
  const std::size_t at = output.rfind("Runtime error " + code + " at ");
  return at != std::string::npos && output.size() == at + 32;
}

TEST(Store, ChangesAbcAndNothingElse) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  // A user's notes, a hidden file, and a name like the program's own temporary files.
  const std::vector<std::string> others = {"abc.2024.tmp", ".abc.tmp", ".abc.drenagem-1.tmp",
                                           "abc.tmp"};
  for (const auto& name : others) folder.Write(name, "notas de " + name);
  const std::vector<std::string> before = folder.Names();
  const ProgramRun run = RunProgram(kStoreAndCompute, folder);
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(folder.Read("abc"), kNew);
  EXPECT_EQ(folder.Names(), before);
  for (const auto& name : others) EXPECT_EQ(folder.Read(name), "notas de " + name);
}

TEST(Store, ThroughSymbolicLinks) {
  const struct {
    const char* what;
    std::function<void(const ScratchFolder& folder, const ScratchFolder& shared)> make;
    int status;
    std::string target;  // the file written, relative to the shared folder
    std::vector<std::string> sharedNames;
  } cases[] = {
      {"a link to a file elsewhere",
       [](const ScratchFolder& f, const ScratchFolder& s) {
         s.Write("abc", kOld);
         fs::create_symlink(s.File("abc"), f.File("abc"));
       },
       0,
       "abc",
       {"abc"}},
      {"a relative link through another link",
       [](const ScratchFolder& f, const ScratchFolder& s) {
         s.Write("constantes", kOld);
         fs::create_symlink(s.File("constantes"), f.File("ponte"));
         fs::create_symlink("ponte", f.File("abc"));
       },
       0,
       "constantes",
       {"constantes"}},
      {"a link to nothing",
       [](const ScratchFolder& f, const ScratchFolder& s) {
         fs::create_symlink(s.File("novo"), f.File("abc"));
       },
       0,
       "novo",
       {"novo"}},
      {"a link into a missing folder",
       [](const ScratchFolder& f, const ScratchFolder& s) {
         fs::create_symlink(s.File("falta/abc"), f.File("abc"));
       },
       3,
       "",
       {}},
  };
  for (const auto& c : cases) {
    ScratchFolder folder, shared(false);
    c.make(folder, shared);
    const std::vector<std::string> names = folder.Names();
    const std::string link = fs::read_symlink(folder.File("abc"));
    const ProgramRun run = RunProgram(kStoreAndCompute, folder);
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.output;
    if (!c.target.empty()) {
      EXPECT_EQ(shared.Read(c.target), kNew) << c.what;
    }
    EXPECT_EQ(fs::read_symlink(folder.File("abc")), link) << c.what;  // the link stays
    EXPECT_EQ(folder.Names(), names) << c.what;
    EXPECT_EQ(shared.Names(), c.sharedNames) << c.what;
  }
}

TEST(Store, KeepsTheModeAndTheOwner) {
  ScratchFolder folder;
  folder.Write("abc", kOld);
  chmod(folder.File("abc").c_str(), 0600);
  const bool root = geteuid() == 0;
  if (root && chown(folder.File("abc").c_str(), 65534, 65534) != 0) FAIL() << "chown";
  const ProgramRun run = RunProgram(kStoreAndCompute, folder);
  EXPECT_EQ(run.status, 0) << run.output;
  struct stat info {};
  ASSERT_EQ(stat(folder.File("abc").c_str(), &info), 0);
  EXPECT_EQ(folder.Read("abc"), kNew);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  if (root) {
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
  }
  EXPECT_EQ(folder.Names(), WithDataFiles({"abc"}));
}

// A data file, or the abc that option 2 keeps or stores, that is a FIFO (whose open would wait
// for a writer) or a device that never ends: run-time error 5 at once, abc left as it was.
struct NotAFileCase {
  const char* name;
  bool fifo;  // a FIFO; otherwise a link to /dev/zero
  std::string answers;
};

void PrintTo(const NotAFileCase& c, std::ostream* out) {
  *out << c.name << (c.fifo ? " as a FIFO" : " as a link to /dev/zero")
       << (c.answers == kStoreAndCompute ? ", stored" : "");
}

class NotAFile : public ::testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFile, IsRunTimeError5AtOnce) {
  const NotAFileCase& c = GetParam();
  ScratchFolder folder;
  folder.Write("abc", kOld);
  const std::string path = folder.File(c.name);
  std::remove(path.c_str());
  if (c.fifo) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
  } else {
    fs::create_symlink("/dev/zero", path);
  }
  const auto started = std::chrono::steady_clock::now();
  const ProgramRun run = RunProgram(c.answers, folder, 10);
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.status, 5) << run.output;
  EXPECT_LT(took, std::chrono::seconds(1));  // the title card waits on the instant clock
  EXPECT_TRUE(EndsWithRunTimeError(run.output, "005")) << run.output;
  EXPECT_EQ(fs::symlink_status(path).type(), c.fifo ? fs::file_type::fifo : fs::file_type::symlink);
  if (std::string(c.name) != "abc") {
    EXPECT_EQ(folder.Read("abc"), kOld);
  }
  EXPECT_EQ(folder.Names(), WithDataFiles({"abc"}));
}

INSTANTIATE_TEST_SUITE_P(
    DataFilesAndAbc, NotAFile,
    ::testing::Values(
        NotAFileCase{"GUMBEL.TXT", true, kOptionOne}, NotAFileCase{"GUMBEL.TXT", false, kOptionOne},
        NotAFileCase{"PORC1H.TXT", true, kOptionOne}, NotAFileCase{"PORC1H.TXT", false, kOptionOne},
        NotAFileCase{"PORC6MIN.TXT", true, kOptionOne},
        NotAFileCase{"PORC6MIN.TXT", false, kOptionOne},
        NotAFileCase{"abc", true, MenuChoice(Option::kCatchment) + "2\n" + Quit()},  // kept
        NotAFileCase{"abc", false, MenuChoice(Option::kCatchment) + "2\n" + Quit()},
        NotAFileCase{"abc", true, kStoreAndCompute}),  // stored
    [](const ::testing::TestParamInfo<NotAFileCase>& info) {
      std::string name = std::string(info.param.name) + (info.param.fifo ? "_FIFO" : "_DevZero") +
                         (info.param.answers == kStoreAndCompute ? "_Stored" : "");
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

// A screen that cannot be written: status 101 and a line on standard error, abc as the last
// finished store left it.
TEST(FailedScreen, EndsTheProgramWithStatus101) {
  ScratchFolder transcripts(false);
  const std::string transcript = transcripts.File("tela");
  const struct {
    const char* what;
    std::vector<std::string> wrapper;
    std::string stderrLine;
    std::string abc;
  } cases[] = {
      {"a full disk", ScreenTo("/dev/full"),
       "drenagem: erro ao escrever na tela: disco cheio (erro 28 do sistema).\n", kOld},
      {"a file-size limit at the menu",
       {"prlimit", "--fsize=1000", "--"},
       "drenagem: erro ao escrever na tela: arquivo grande demais (erro 27 do "
       "sistema).\n",
       kOld},
      {"a file-size limit after the store",
       {"prlimit", "--fsize=2000", "--"},
       "drenagem: erro ao escrever na tela: arquivo grande demais (erro 27 do "
       "sistema).\n",
       kNew},
      {"a closed screen", ScreenTo("&-"),
       "drenagem: erro ao escrever na tela: saida padrao fechada (erro 9 do sistema).\n", kOld},
  };
  for (const auto& c : cases) {
    ScratchFolder folder;
    folder.Write("abc", kOld);
    std::vector<std::string> wrapper = c.wrapper;
    if (wrapper.front() == "prlimit") {
      for (const auto& word : ScreenTo("'" + transcript + "'")) wrapper.push_back(word);
    }
    const ProgramRun run = RunProgram(kStoreAndCompute, folder, 30, wrapper);
    EXPECT_EQ(run.status, 101) << c.what;
    EXPECT_EQ(run.output, c.stderrLine) << c.what;  // standard error alone comes back here
    EXPECT_EQ(folder.Read("abc"), c.abc) << c.what;
    EXPECT_EQ(folder.Names(), WithDataFiles({"abc"})) << c.what;
  }
  // The transcript under a limit is cut where the limit is, not anywhere else.
  const ProgramRun whole = RunProgram(kStoreAndCompute, ScratchFolder());
  EXPECT_EQ(transcripts.Read("tela"), whole.output.substr(0, 2000));
}

// Peak memory of the program in kilobytes, from the time command's report.
struct MeasuredRun {
  ProgramRun run;
  long peakKilobytes = -1;
};

MeasuredRun RunMeasured(const std::string& answers, const std::vector<std::string>& screen = {}) {
  ScratchFolder folder, report(false);
  std::vector<std::string> wrapper = {"/usr/bin/time", "-f", "%M", "-o", report.File("peak")};
  for (const auto& word : screen) wrapper.push_back(word);
  MeasuredRun measured;
  measured.run = RunProgram(answers, folder, 120, wrapper);
  // The report's last line; a line on a non-zero status may stand before it.
  std::ifstream in(report.File("peak"));
  for (std::string line; std::getline(in, line);) measured.peakKilobytes = std::atol(line.c_str());
  return measured;
}

constexpr long kBoundedKilobytes = 64 * 1024;

TEST(LongAnswerLine, A200MegabyteNumberIsMalformedWithoutBeingRead) {
  const MeasuredRun measured = RunMeasured(std::string(200 << 20, '7') + "\n" + Quit());
  EXPECT_EQ(measured.run.status, 106);
  EXPECT_GT(measured.peakKilobytes, 0);
  EXPECT_LT(measured.peakKilobytes, kBoundedKilobytes);
  // The part read is echoed with as much of the rest as the echo takes (not the 200 MB), the
  // row ended, then the error line and its note.
  const std::string& out = measured.run.output;
  const std::size_t answer = out.find("OPCAO: 7777");
  ASSERT_NE(answer, std::string::npos);
  const std::size_t error = out.rfind("\nRuntime error 106 at ");
  ASSERT_NE(error, std::string::npos) << out.substr(out.size() - 200);
  const std::size_t echoed = error - (answer + 7);  // the parts the reader took, then the rest
  EXPECT_GE(echoed, kLongestEchoedRest);
  EXPECT_LE(echoed, kLongestEchoedRest + 2 * kKeyboardPart);
  EXPECT_EQ(out.find_first_not_of('7', answer + 7), error);
  EXPECT_EQ(out.substr(error + 1 + 32),
            "drenagem: resposta a \"OPCAO:\": \"7777777777777777...\" e longo demais.\n");
}

TEST(LongAnswerLine, ARestOfLineOf100MegabytesIsSkippedInBoundedMemory) {
  // At the constants question only the first character counts: 3 goes back to the menu.
  const MeasuredRun measured = RunMeasured(
      MenuChoice(Option::kCatchment) + "3" + std::string(100 << 20, 'x') + "\n" + Quit(),
      ScreenTo("/dev/null"));
  EXPECT_EQ(measured.run.status, 0) << measured.run.output;
  EXPECT_GT(measured.peakKilobytes, 0);
  EXPECT_LT(measured.peakKilobytes, kBoundedKilobytes);
}

}  // namespace
