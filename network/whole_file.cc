// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "network/network_error.h"

namespace {

// Reads a regular file to its end into one string, or raises a NetworkError through the reason
// table here; a separate check only asks whether a name exists. The failure path does not return,
// so the descriptor is closed before it is taken.
[[noreturn]] void Unreadable(const std::string& name, int err) {
  std::string reason;
  switch (err) {
    case ENOENT: reason = "arquivo nao encontrado"; break;
    case EACCES: reason = "sem permissao de leitura"; break;
    case EISDIR: reason = "e uma pasta, nao um arquivo"; break;
    case 0: reason = "nao e um arquivo comum"; break;
    default: reason = "erro de leitura (errno " + std::to_string(err) + ")"; break;
  }
  FailNetwork(NetworkFault::kUnreadable, name, {}, "o arquivo nao pode ser lido: " + reason);
}

}  // namespace

std::string ReadWholeFile(const std::string& name) {
  // Opened without blocking so that a FIFO is refused and not waited on.
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) Unreadable(name, errno);
  struct stat status;
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    const int err = S_ISDIR(status.st_mode) ? EISDIR : 0;
    close(fd);
    Unreadable(name, err);
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    // A signal that came before any byte is no failure, so the read is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Saved first because close may overwrite errno.
      const int err = errno;
      close(fd);
      Unreadable(name, err);
    }
    if (got == 0) break;
    // A read may fill only part of the buffer, so just the bytes received are appended.
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return bytes;
}

bool FileIsThere(const std::string& name) {
  struct stat status;
  // lstat does not follow links, so a dangling link counts as there.
  return lstat(name.c_str(), &status) == 0;
}
