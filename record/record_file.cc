// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// 0, or errno: every byte of text written to fd.
int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    if (wrote == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

int Flush(int fd) {
  struct stat status {};
  if (fstat(fd, &status) == 0 && !S_ISREG(status.st_mode)) return 0;  // a device keeps nothing
  return fsync(fd) == 0 ? 0 : errno;
}

std::string_view ReasonOf(int err) {
  switch (err) {
    case ENOENT: return "a pasta nao existe";
    case EACCES:
    case EPERM: return "sem permissao";
    case EROFS: return "disco somente para leitura";
    case EISDIR: return "e uma pasta";
    case ENOSPC: return "disco cheio";
    case EDQUOT: return "cota de disco esgotada";
    case EFBIG: return "limite de tamanho de arquivo atingido";
    case EIO: return "falha de entrada e saida";
    case ENOTDIR: return "o caminho passa por um arquivo que nao e pasta";
    case EINVAL: return "nao e um arquivo comum";
    default: return "falha do sistema";
  }
}

}  // namespace

std::optional<RecordFile> RecordFile::Open(const std::string& path, std::string_view start,
                                           int& err) {
  const int fd = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
  if (fd < 0) {
    err = errno;
    return std::nullopt;
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !(S_ISREG(status.st_mode) || S_ISCHR(status.st_mode))) {
    err = EINVAL;
    close(fd);
    return std::nullopt;
  }
  fcntl(fd, F_SETFL, O_APPEND);  // blocking again
  return RecordFile(fd, std::string(start));
}

RecordFile::Contents RecordFile::Now() const {
  Contents before;
  struct stat status {};
  if (fstat(fd_, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    before.empty = false;
    const std::string_view start = start_;
    // Parts read from the end back, kept in tail, until a line beginning with start is in it.
    constexpr off_t kPart = 65536;
    std::string tail;
    off_t from = status.st_size;
    bool first = true;
    while (from > 0) {
      const off_t size = std::min(kPart, from);
      from -= size;
      std::string part(static_cast<std::size_t>(size), '\0');
      ssize_t got = 0;
      do got = pread(fd_, part.data(), part.size(), from);
      while (got < 0 && errno == EINTR);
      if (got != size) break;
      if (first) before.lastLineEnded = part.back() == '\n';
      first = false;
      tail = part + tail;
      std::size_t at = std::string::npos;
      for (std::size_t k = tail.rfind(start); k != std::string::npos;
           k = k == 0 ? std::string::npos : tail.rfind(start, k - 1)) {
        if ((k == 0 && from == 0) || (k > 0 && tail[k - 1] == '\n')) {
          at = k;
          break;
        }
      }
      if (at == std::string::npos) continue;
      for (std::size_t k = at + start.size(); k < tail.size() && tail[k] >= '0' && tail[k] <= '9';
           ++k) {
        if (before.lastNumber > 100000000) break;
        before.lastNumber = before.lastNumber * 10 + (tail[k] - '0');
      }
      break;
    }
  }
  return before;
}

RecordFile::Hold::Hold(int fd) : fd_(fd) {
  int taken = 0;
  do taken = flock(fd_, LOCK_EX);
  while (taken != 0 && errno == EINTR);
  if (taken != 0) fd_ = -1;  // a file that takes no lock: nobody else can hold it either
}

RecordFile::Hold::~Hold() {
  if (fd_ >= 0) flock(fd_, LOCK_UN);
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), start_(std::move(other.start_)) {
  other.fd_ = -1;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) close(fd_);
}

int RecordFile::Append(std::string_view text, bool flush) {
  if (const int err = WriteAll(fd_, text)) return err;
  return flush ? Flush(fd_) : 0;
}

int WriteWholeFile(const std::string& path, std::string_view text, bool flush) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int err = WriteAll(fd, text);
  if (err == 0 && flush) err = Flush(fd);
  close(fd);
  return err;
}

std::string RecordErrorLine(const std::string& path, std::string_view what, int err) {
  return "drenagem: o memorial " + path + " nao pode ser " + std::string(what) + ": " +
         std::string(ReasonOf(err)) + " (erro " + std::to_string(err) + " do sistema).\n";
}
