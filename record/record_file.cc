// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    case EACCES: case EPERM: return "sem permissao";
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

std::optional<RecordFile> RecordFile::Open(const std::string& path, int& err) {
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
  std::string before;
  if (S_ISREG(status.st_mode)) {
    char part[8192];
    for (;;) {
      const ssize_t got = pread(fd, part, sizeof part, static_cast<off_t>(before.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      before.append(part, static_cast<std::size_t>(got));
    }
  }
  return RecordFile(fd, std::move(before));
}

RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(other.fd_), before_(std::move(other.before_)) {
  other.fd_ = -1;
}

RecordFile::~RecordFile() {
  if (fd_ >= 0) close(fd_);
}

int RecordFile::Append(std::string_view text) {
  if (const int err = WriteAll(fd_, text)) return err;
  return Flush(fd_);
}

int WriteWholeFile(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int err = WriteAll(fd, text);
  if (err == 0) err = Flush(fd);
  close(fd);
  return err;
}

std::string RecordErrorLine(const std::string& path, std::string_view what, int err) {
  return "drenagem: o memorial " + path + " nao pode ser " + std::string(what) + ": " +
         std::string(ReasonOf(err)) + " (erro " + std::to_string(err) + " do sistema).\n";
}
