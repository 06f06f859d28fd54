// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The real screen: what it writes arrives whole, and a write that fails stops the program then
// and there, once.
#include "base/screen_stream.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <sstream>
#include <string>

#include "base/console.h"
#include "base/program_end.h"
#include "tests/scripted_console.h"

namespace {

// Standard error is sent to a pipe while this lives; Taken gives what was written to it.
class CapturedErrors {
 public:
  CapturedErrors() {
    saved_ = dup(STDERR_FILENO);
    if (pipe(pipe_) == 0) dup2(pipe_[1], STDERR_FILENO);
  }
  ~CapturedErrors() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    close(pipe_[0]);
    close(pipe_[1]);
  }
  std::string Taken() {
    fcntl(pipe_[0], F_SETFL, O_NONBLOCK);
    char text[512];
    const ssize_t got = read(pipe_[0], text, sizeof text);
    return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : "";
  }

 private:
  int saved_ = -1;
  int pipe_[2] = {-1, -1};
};

TEST(Screen, WritesArriveWholeAndInOrder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::string sent;
  for (int k = 0; k < 3000; ++k) sent += std::to_string(k) + (k % 10 == 9 ? "\n" : " ");
  {
    ScreenStream screen(ends[1]);
    screen << sent << std::flush;
  }
  close(ends[1]);
  std::string got;
  char part[4096];
  for (ssize_t n; (n = read(ends[0], part, sizeof part)) > 0;)
    got.append(part, static_cast<std::size_t>(n));
  close(ends[0]);
  EXPECT_EQ(got, sent);
}

TEST(Screen, AFailedWriteStopsTheProgramThenAndThereAndOnce) {
  const int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  ScreenStream screen(full);
  std::istringstream keys;
  Console console(keys, screen, ConsoleSetup{false, false});
  CapturedErrors errors;
  // The console writes to the failing screen itself, which RunScripted's screen in memory
  // cannot be: StopOf takes the stop.
  screen << "a short text stays in the buffer";
  const std::optional<ProgramStop> stop = StopOf([&] {
    WriteText(console, std::string(5000, 'x'));  // more than the buffer holds: written now
  });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->status, 101);
  EXPECT_TRUE(stop->screenFailed);
  EXPECT_EQ(errors.Taken(),
            "drenagem: erro ao escrever na tela: disco cheio (erro 28 do sistema).\n");
  // Whatever is written on the way out fails quietly, and the status stays 101.
  EXPECT_THROW(WriteText(console, "more"), std::ios_base::failure);
  EXPECT_EQ(EndProgram(console, ProgramStop{106, "Runtime error 106 at 0000:0000.\n"}), 101);
  EXPECT_EQ(EndProgram(console, *stop), 101);
  EXPECT_EQ(errors.Taken(), "");
  close(full);
}

TEST(Screen, TheFailureLineNamesTheCause) {
  EXPECT_EQ(ScreenFailureLine(EFBIG),
            "drenagem: erro ao escrever na tela: arquivo grande demais (erro 27 do "
            "sistema).\n");
  EXPECT_EQ(ScreenFailureLine(EIO),
            "drenagem: erro ao escrever na tela: falha de E/S (erro 5 do sistema).\n");
  EXPECT_EQ(ScreenFailureLine(EPERM),
            "drenagem: erro ao escrever na tela: falha do sistema (erro 1 do sistema).\n");
  for (int err = 0; err < 1000; ++err) {
    EXPECT_LE(ScreenFailureLine(err).size(), 80u + 1) << err;  // 80 columns and the line end
  }
}

}  // namespace
