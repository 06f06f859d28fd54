// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file: what is refused, what is never touched, the leftovers of killed stores, a
// system without /proc, and the stopping signals held back while the temporary file has a name.
#include "base/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "base/program_stop.h"
#include "tests/program_runner.h"
#include "tests/scripted_console.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a scratch folder of its own, where abc is replaced by its bare name.
class FileReplacement : public ::testing::Test {
 protected:
  static ScriptedRun Store(const std::string& content) {
    return RunScripted("", [&](Console&) { ReplaceFile("abc", content); });
  }
  ScratchWorkingFolder folder_{false};
};

TEST_F(FileReplacement, WhatIsNotARegularFileIsRefusedAndLeftAsItWas) {
  fs::create_directory("elsewhere");
  mkfifo("elsewhere/fifo", 0644);
  const struct {
    const char* what;
    void (*make)();
    int status;
  } cases[] = {
      {"a FIFO", [] { mkfifo("abc", 0644); }, 5},
      {"a folder", [] { fs::create_directory("abc"); }, 5},
      {"a link to a FIFO", [] { fs::create_symlink("elsewhere/fifo", "abc"); }, 5},
      {"a link to a folder", [] { fs::create_directory_symlink("elsewhere", "abc"); }, 5},
      {"a link into a missing folder", [] { fs::create_symlink("nowhere/abc", "abc"); }, 3},
      {"a loop of links", [] { fs::create_symlink("abc", "abc"); }, 5},
  };
  for (const auto& c : cases) {
    c.make();
    const auto type = fs::symlink_status("abc").type();
    EXPECT_EQ(Store("new\r\n").Status(), c.status) << c.what;
    EXPECT_EQ(fs::symlink_status("abc").type(), type) << c.what;
    EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"abc", "elsewhere"})) << c.what;
    EXPECT_EQ(fs::directory_iterator("elsewhere")->path().filename(), "fifo") << c.what;
    fs::remove("abc");
  }
}

TEST_F(FileReplacement, ANameLikeItsTemporaryIsSomeoneElsesFile) {
  // What a killed earlier run with this process id would have left, and a user's own files.
  const std::string taken = ".abc.drenagem-" + std::to_string(getpid()) + ".tmp";
  for (const std::string& name : {taken, std::string("abc.2024.tmp"), std::string(".abc.tmp")}) {
    folder_.Write(name, "keep " + name);
  }
  folder_.Write("abc", "old\r\n");
  ReplaceFile("abc", "new\r\n");
  ReplaceFile("abc", "newer\r\n");
  EXPECT_EQ(folder_.Read("abc"), "newer\r\n");
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{taken, ".abc.tmp", "abc", "abc.2024.tmp"}));
  for (const std::string& name : {taken, std::string("abc.2024.tmp"), std::string(".abc.tmp")}) {
    EXPECT_EQ(folder_.Read(name), "keep " + name);
  }
}

// A process id that no process has: a child's, once it has ended.
pid_t DeadProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileReplacement, TheLeftoversOfKilledStoresGoAtTheNextStore) {
  const std::string dead = std::to_string(DeadProcess());
  const std::string left = ".abc.drenagem-" + dead;
  // What stores killed before their rename left: removed.
  const std::vector<std::string> removed = {left + ".tmp", left + "-2.tmp"};
  // A live process's and this one's, names that are not a temporary of abc's, and a folder and a
  // link under a temporary's name: kept.
  const std::vector<std::string> kept = {".abc.drenagem-1.tmp",
                                         ".abc.drenagem-" + std::to_string(getpid()) + "-1.tmp",
                                         left + ".tmp.bak",
                                         left + "-x.tmp",
                                         left + "-.tmp",
                                         ".abc.drenagem--" + dead + ".tmp",
                                         ".abc.drenagem-+" + dead + ".tmp",
                                         ".other.drenagem-" + dead + ".tmp",
                                         "abc.drenagem-" + dead + ".tmp"};
  for (const std::string& name : removed) folder_.Write(name, "new\r\n");
  for (const std::string& name : kept) folder_.Write(name, "keep " + name);
  fs::create_directory(left + "-3.tmp");
  fs::create_symlink("abc", left + "-4.tmp");
  // Another user's, where this process may give a file away.
  const std::string someoneElses = left + "-5.tmp";
  folder_.Write(someoneElses, "keep");
  const bool given = geteuid() == 0 && chown(someoneElses.c_str(), 4321, 4321) == 0;
  folder_.Write("abc", "old\r\n");
  EXPECT_EQ(Store("new\r\n").Status(), -1);
  EXPECT_EQ(folder_.Read("abc"), "new\r\n");
  for (const std::string& name : removed) EXPECT_FALSE(folder_.Exists(name)) << name;
  for (const std::string& name : kept) EXPECT_EQ(folder_.Read(name), "keep " + name) << name;
  EXPECT_TRUE(fs::is_directory(left + "-3.tmp"));
  EXPECT_TRUE(fs::is_symlink(left + "-4.tmp"));
  EXPECT_EQ(folder_.Exists(someoneElses), given);
}

// Runs the action in a child process that sees no /proc (a mount namespace of its own with an
// empty file system over it), as in a chroot or a container while an image is built. The
// child's status: the stop's, 0 when the action returns; nothing when this system gives no such
// namespace (not root).
std::optional<int> StatusWithoutProc(const std::function<void()>& action) {
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWNS) != 0 ||
        mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
      _exit(77);
    }
    if (access("/proc/self/fd", F_OK) == 0) _exit(78);
    const std::optional<ProgramStop> stop = StopOf(action);
    _exit(stop ? stop->status : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) == 77) return std::nullopt;
  return WEXITSTATUS(status);
}

TEST_F(FileReplacement, WithoutProcTheStoreKeepsItsGuarantees) {
  if (!StatusWithoutProc([] {})) GTEST_SKIP() << "no mount namespace of its own (not root)";
  // A file to replace with its mode and owner, through a link into another folder.
  fs::create_directory("shared");
  folder_.Write("shared/abc", "old\r\n");
  chmod("shared/abc", 0640);
  ASSERT_EQ(chown("shared/abc", 4321, 4322), 0);
  fs::create_symlink("shared/abc", "abc");
  EXPECT_EQ(StatusWithoutProc([] { ReplaceFile("abc", "new\r\n"); }), 0);
  EXPECT_TRUE(fs::is_symlink("abc"));
  EXPECT_EQ(folder_.Read("shared/abc"), "new\r\n");
  struct stat replaced {};
  ASSERT_EQ(stat("shared/abc", &replaced), 0);
  EXPECT_EQ(replaced.st_mode & 0777, 0640u);
  EXPECT_EQ(replaced.st_uid, 4321u);
  EXPECT_EQ(replaced.st_gid, 4322u);
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"abc", "shared"}));
  EXPECT_EQ(fs::directory_iterator("shared")->path().filename(), "abc");
  // A store that fails half way (a file-size limit of 2 bytes) removes its named temporary.
  EXPECT_EQ(StatusWithoutProc([] {
              std::signal(SIGXFSZ, SIG_IGN);
              const rlimit tiny{2, 2};
              setrlimit(RLIMIT_FSIZE, &tiny);
              ReplaceFile("shared/abc", "newer\r\n");
            }),
            101);
  EXPECT_EQ(folder_.Read("shared/abc"), "new\r\n");
  EXPECT_EQ(fs::directory_iterator("shared")->path().filename(), "abc");
  EXPECT_EQ(std::distance(fs::directory_iterator("shared"), fs::directory_iterator()), 1);
  // A new file: 0666 less the umask.
  const mode_t umask_ = umask(022);
  EXPECT_EQ(StatusWithoutProc([] { ReplaceFile("fresh", "new\r\n"); }), 0);
  umask(umask_);
  struct stat fresh {};
  ASSERT_EQ(stat("fresh", &fresh), 0);
  EXPECT_EQ(fresh.st_mode & 0777, 0644u);
  EXPECT_EQ(folder_.Read("fresh"), "new\r\n");
}

// The four stopping signals come from timers, faster than a store, while abc is replaced again
// and again. Their handler looks for the temporary file's name: a signal taken while it exists
// would let a handler that ends the program leave it behind.
volatile sig_atomic_t signalsTaken = 0;
volatile sig_atomic_t takenWhileNamed = 0;
char temporaryName[64];

void LookForTheTemporary(int) {
  signalsTaken = signalsTaken + 1;
  if (access(temporaryName, F_OK) == 0) takenWhileNamed = 1;
}

TEST_F(FileReplacement, StoppingSignalsWaitWhileTheTemporaryFileHasAName) {
  std::snprintf(temporaryName, sizeof temporaryName, ".abc.drenagem-%d.tmp",
                static_cast<int>(getpid()));
  const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
  struct sigaction handler {
  }, saved[4];
  handler.sa_handler = LookForTheTemporary;
  handler.sa_flags = SA_RESTART;
  sigemptyset(&handler.sa_mask);
  timer_t timers[4];
  for (int k = 0; k < 4; ++k) {
    sigaction(signals[k], &handler, &saved[k]);
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = signals[k];
    ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timers[k]), 0);
    const long period = 100000 + 37000 * k;  // nanoseconds, each timer its own rhythm
    const itimerspec every{{0, period}, {0, period}};
    timer_settime(timers[k], 0, &every, nullptr);
  }
  signalsTaken = 0;
  takenWhileNamed = 0;
  int failures = 0;
  for (int store = 0; store < 400; ++store) {
    failures += Store(store % 2 ? "odd\r\n" : "even\r\n").stop.has_value();
  }
  for (int k = 0; k < 4; ++k) {
    timer_delete(timers[k]);
    sigaction(signals[k], &saved[k], nullptr);
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(signalsTaken, 100);
  EXPECT_EQ(takenWhileNamed, 0);
  EXPECT_EQ(folder_.Read("abc"), "odd\r\n");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"abc"});
  sigset_t mask;
  sigprocmask(SIG_SETMASK, nullptr, &mask);
  for (const int signal : signals) EXPECT_FALSE(sigismember(&mask, signal)) << signal;
}

TEST_F(FileReplacement, TheSignalMaskComesBackAfterAStoreThatFailsHalfWay) {
  sigset_t before, saved, after;
  sigemptyset(&before);
  sigaddset(&before, SIGUSR1);
  sigaddset(&before, SIGHUP);  // held by the caller already: still held after
  sigprocmask(SIG_SETMASK, &before, &saved);
  folder_.Write("abc", "old\r\n");
  // The write of the temporary file fails: a file-size limit of 2 bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{}, tiny{};
  getrlimit(RLIMIT_FSIZE, &limit);
  tiny = limit;
  tiny.rlim_cur = 2;
  setrlimit(RLIMIT_FSIZE, &tiny);
  const int status = Store("new\r\n").Status();
  setrlimit(RLIMIT_FSIZE, &limit);
  sigprocmask(SIG_SETMASK, &saved, &after);
  EXPECT_EQ(status, 101);
  EXPECT_EQ(folder_.Read("abc"), "old\r\n");
  EXPECT_EQ(folder_.Names(), std::vector<std::string>{"abc"});
  for (const int signal : {SIGUSR1, SIGHUP, SIGINT, SIGTERM, SIGQUIT}) {
    EXPECT_EQ(sigismember(&after, signal), sigismember(&before, signal)) << signal;
  }
}

}  // namespace
