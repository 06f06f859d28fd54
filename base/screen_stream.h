// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's real screen: standard output through a buffer of its own, so that a failed
// write is seen where it happens.
//
//   ScreenStream          the std::ostream the console writes to
//   ScreenFailureLine     the line for standard error that names a failed write
//
// A write that fails (a full disk, a file-size limit, a closed output) writes its line to
// standard error and stops the program at once: a ProgramStop with status 101, thrown through
// the stream. The stream stays bad afterwards: a later write throws std::ios_base::failure
// (which EndProgram takes for the same failure), so code that writes in a destructor must
// catch. A broken pipe is left to SIGPIPE, as for any program.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

class ScreenBuffer : public std::streambuf {
 public:
  explicit ScreenBuffer(int fd);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void Drain();  // writes the pending bytes, or stops the program

  int fd_;
  bool failed_ = false;
  char pending_[4096];
};

class ScreenStream : public std::ostream {
 public:
  explicit ScreenStream(int fd);

 private:
  ScreenBuffer buffer_;
};

// "drenagem: erro ao escrever na tela: <what failed> (erro <err> do sistema)." and a line end.
std::string ScreenFailureLine(int err);
