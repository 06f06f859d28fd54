// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

// Opened without waiting (a FIFO's open would wait for a writer), then looked at.
RegularFile OpenRegularFile(const std::string& name) {
  RegularFile file;
  const int fd = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    file.err = errno;
    return file;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0) {
    file.err = errno;
  } else if (!S_ISREG(status.st_mode)) {
    // A name that opens but is not a regular file keeps err at 0 and fd at -1, which tells a
    // refusal from a failed call.
    file.isFolder = S_ISDIR(status.st_mode);
  } else {
    file.fd = fd;
    return file;
  }
  // Reached after a failed fstat or a refusal; err is already stored, so close may change errno
  // without losing the cause.
  close(fd);
  return file;
}

WholeFile ReadWholeFile(const std::string& name) {
  const RegularFile opened = OpenRegularFile(name);
  WholeFile file{std::nullopt, opened.err, opened.isFolder};
  if (opened.fd < 0) return file;
  std::string bytes;
  char part[65536];
  for (;;) {
    const ssize_t got = read(opened.fd, part, sizeof part);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      file.err = errno;
      break;
    }
    if (got == 0) {
      // Set only once read reports the end: an error midway leaves bytes without a value, while an
      // empty file gives an empty string.
      file.bytes = std::move(bytes);
      break;
    }
    bytes.append(part, static_cast<std::size_t>(got));
  }
  close(opened.fd);
  return file;
}

bool FileIsThere(const std::string& name) {
  struct stat status {};
  return lstat(name.c_str(), &status) == 0;
}
