// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <initializer_list>

#include "base/folded_lines.h"
#include "base/replace_file.h"
#include "record/sections.h"

namespace {

// 0, or errno: every byte of text written to fd.
int WriteAll(int fd, std::string_view text) {
  // One write may take only part of the text, so the loop drops what was written and goes on with
  // the rest. Empty text returns 0 without a call.
  while (!text.empty()) {
    const ssize_t wrote = write(fd, text.data(), text.size());
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return errno;
    // Without this, a write that takes nothing and reports no error would repeat forever.
    if (wrote == 0) return EIO;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return 0;
}

int Flush(int fd) {
  struct stat status {};
  // On files that are not regular, fsync can fail with EINVAL, which would look like a failed
  // write.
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
    default: return "falha do sistema";
  }
}

}  // namespace

namespace {

// The folder a path names a file in.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A new name in a folder on the disk too; a folder that cannot be flushed keeps it as it can.
void FlushFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

constexpr int kRecordFlags = O_RDWR | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;

// The record's descriptor: the file there, or a link's target when the link is the user's or
// root's (the rule the kernel's protected links apply in sticky folders); a new file when
// nothing is there, created is then true. -1 with err otherwise.
int OpenRecordFile(const std::string& path, bool& created, int& err) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    int fd = open(path.c_str(), kRecordFlags | O_NOFOLLOW);
    if (fd >= 0) return fd;
    if (errno == ELOOP) {
      struct stat link {};
      if (lstat(path.c_str(), &link) != 0) {
        err = errno;
        return -1;
      }
      if (S_ISLNK(link.st_mode) && link.st_uid != geteuid() && link.st_uid != 0) {
        err = kForeignLink;
        return -1;
      }
      fd = open(path.c_str(), kRecordFlags | O_CREAT, 0666);
      if (fd < 0) err = errno;
      return fd;
    }
    if (errno != ENOENT) {
      err = errno;
      return -1;
    }
    fd = open(path.c_str(), kRecordFlags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
      created = true;
      return fd;
    }
    if (errno != EEXIST) {
      err = errno;
      return -1;
    }
    // made by another session meanwhile: open it as it is now
  }
  err = EAGAIN;
  return -1;
}

// Whether a line that starts at text[at] is one of the given starts; the number after it.
std::optional<int> NumberAfter(std::string_view text, std::size_t at,
                               std::initializer_list<std::string_view> starts) {
  for (const std::string_view start : starts) {
    if (text.substr(at).starts_with(start)) {
      int number = 0;
      for (std::size_t k = at + start.size(); k < text.size() && text[k] >= '0' && text[k] <= '9';
           ++k) {
        if (number > 100000000) break;
        number = number * 10 + (text[k] - '0');
      }
      return number;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<RecordFile> RecordFile::Open(const std::string& path, int& err, bool durable) {
  bool created = false;
  const int fd = OpenRecordFile(path, created, err);
  if (fd < 0) return std::nullopt;
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    err = kNotRegularFile;
    close(fd);
    return std::nullopt;
  }
  fcntl(fd, F_SETFL, O_APPEND);  // blocking again
  if (created && durable) FlushFolder(FolderOf(path));
  return RecordFile(fd);
}

RecordFile::Contents RecordFile::Now() const {
  Contents before;
  struct stat status {};
  if (fstat(fd_, &status) == 0 && status.st_size > 0) {
    before.empty = false;
    // Parts read from the end back, each looked at with the first bytes of the part after it
    // (enough for a heading and its number), until a line in it is a heading or an end marker.
    constexpr off_t kPart = 65536;
    constexpr std::size_t kLookAhead = 64;
    std::string after;  // the first bytes of the part read before, which follows this one
    off_t from = status.st_size;
    while (from > 0) {
      const off_t size = std::min(kPart, from);
      from -= size;
      std::string part(static_cast<std::size_t>(size), '\0');
      ssize_t got = 0;
      do got = pread(fd_, part.data(), part.size(), from);
      while (got < 0 && errno == EINTR);
      if (got != size) break;
      if (from + size == status.st_size) before.lastLineEnded = part.back() == '\n';
      const std::string head = part.substr(0, kLookAhead);
      part += after;
      std::optional<int> number;
      for (std::size_t k = static_cast<std::size_t>(size); k-- > 0 && !number;) {
        if (part[k] == '\n') number = NumberAfter(part, k + 1, {kSectionHeading, kSectionEndStart});
      }
      if (!number && from == 0) number = NumberAfter(part, 0, {kSectionHeading, kSectionEndStart});
      if (number) {
        before.lastNumber = *number;
        break;
      }
      after = head;
    }
  }
  return before;
}

RecordFile::Hold::Hold(int fd) : fd_(fd) {
  int taken = 0;
  do taken = flock(fd_, LOCK_EX);
  while (taken != 0 && errno == EINTR);
  if (taken != 0) fd_ = -1;  // a file system that takes no lock: written without one
}

RecordFile::Hold::~Hold() {
  if (fd_ >= 0) flock(fd_, LOCK_UN);
}

RecordFile::RecordFile(RecordFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

RecordFile::~RecordFile() {
  if (fd_ >= 0) close(fd_);
}

int RecordFile::Append(std::string_view text, bool flush) {
  // After a failed write the flush is skipped, and the error returned is the write's own.
  if (const int err = WriteAll(fd_, text)) return err;
  return flush ? Flush(fd_) : 0;
}

int WriteWholeFile(const std::string& path, std::string_view text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  const int err = WriteAll(fd, text);
  close(fd);
  return err;
}

int WriteFigureFile(const std::string& path, std::string_view text, bool durable) {
  struct stat there {};
  if (lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) return kNotRegularFile;
  const std::string folder = FolderOf(path);
  const std::string name = NameOf(path);
  const StopSignalsHeld held;
  RemoveStoreLeftovers(folder, name);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
    temporary = TemporaryFileName(folder, name, attempt);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int err = WriteAll(fd, text);
  if (err == 0 && durable && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  // What stands at the name now is looked at again just before the rename, which replaces a
  // name and never writes through it.
  if (err == 0 && lstat(path.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
    err = kNotRegularFile;
  }
  if (err == 0 && rename(temporary.c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(temporary.c_str());
    return err;
  }
  if (durable) FlushFolder(folder);
  return 0;
}

namespace {

std::string SystemReason(int err) {
  return std::string(ReasonOf(err)) + " (erro " + std::to_string(err) + " do sistema)";
}

}  // namespace

std::string RecordErrorLine(const std::string& path, std::string_view what, int err) {
  const std::string reason = err == kForeignLink      ? "e um link simbolico de outro usuario"
                             : err == kNotRegularFile ? "nao e um arquivo comum"
                                                      : SystemReason(err);
  return FoldToScreen("drenagem: o memorial " + path + " nao pode ser " + std::string(what) + ": " +
                      reason + ".") +
         "\n";
}

std::string FigureErrorLine(const std::string& path, int err) {
  const std::string reason = err == kNotRegularFile
                                 ? "ha nesse nome um link ou um arquivo especial; nada foi escrito"
                                 : SystemReason(err);
  return FoldToScreen("drenagem: a figura " + path + " nao pode ser escrita: " + reason + ".") +
         "\n";
}
