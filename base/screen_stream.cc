// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The screen over standard output: its buffer, written out with write(2) so that the error of a
// failed write is known.
#include "base/screen_stream.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "base/program_stop.h"
#include "base/standard_error.h"

ScreenBuffer::ScreenBuffer(int fd) : fd_(fd) { setp(pending_, pending_ + sizeof pending_); }

ScreenBuffer::int_type ScreenBuffer::overflow(int_type c) {
  Drain();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int ScreenBuffer::sync() {
  Drain();
  return 0;
}

void ScreenBuffer::Drain() {
  const char* next = pbase();
  const char* const end = pptr();
  setp(pending_, pending_ + sizeof pending_);
  while (!failed_ && next < end) {
    const ssize_t wrote = write(fd_, next, static_cast<std::size_t>(end - next));
    if (wrote > 0) {
      next += wrote;
    } else if (wrote < 0 && errno == EINTR) {
      continue;
    } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd ready{fd_, POLLOUT, 0};  // an output left non-blocking: wait until it takes more
      poll(&ready, 1, -1);
    } else {
      failed_ = true;
      SayOnStandardError(ScreenFailureLine(wrote < 0 ? errno : EIO));
      throw ProgramStop{kErrDiskWrite, "", true};
    }
  }
}

ScreenStream::ScreenStream(int fd) : std::ostream(nullptr), buffer_(fd) {
  rdbuf(&buffer_);
  exceptions(std::ios::badbit);  // what the buffer throws leaves the write that failed
}

// Within 80 columns for any error number of up to three digits.
std::string ScreenFailureLine(int err) {
  const char* what = "falha do sistema";
  switch (err) {
    case ENOSPC: what = "disco cheio"; break;
    case EDQUOT: what = "cota de disco"; break;
    case EFBIG: what = "arquivo grande demais"; break;
    case EIO: what = "falha de E/S"; break;
    case EPIPE: what = "a saida foi fechada"; break;
    case EBADF: what = "saida padrao fechada"; break;
    default: break;
  }
  return std::string("drenagem: erro ao escrever na tela: ") + what + " (erro " +
         std::to_string(err) + " do sistema).\n";
}
