// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file of the record: opened for appending, never truncated; each piece written whole and
// flushed to the disk (fsync) before the program goes on.
//
//   RecordFile       the open file; Append gives the system's error when a write fails
//   WriteWholeFile   a file beside the record (a figure), created or replaced, flushed
//   RecordErrorLine  the line on standard error for a file that cannot be opened or written
#pragma once

#include <optional>
#include <string>
#include <string_view>

class RecordFile {
 public:
  // The file at path for appending, created when missing; nothing, with errno, when it cannot
  // be (a folder, no permission, a read-only disk, not a regular file).
  static std::optional<RecordFile> Open(const std::string& path, int& err);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&&) = delete;
  ~RecordFile();
  // 0, or the errno of the write or flush that failed.
  int Append(std::string_view text);
  // Bytes the file held when it was opened.
  const std::string& Before() const { return before_; }

 private:
  RecordFile(int fd, std::string before) : fd_(fd), before_(std::move(before)) {}
  int fd_;
  std::string before_;
};

// 0, or the errno of what failed.
int WriteWholeFile(const std::string& path, std::string_view text);

// "drenagem: o memorial ARQ nao pode ser WHAT: REASON (erro N do sistema).\n"
std::string RecordErrorLine(const std::string& path, std::string_view what, int err);
