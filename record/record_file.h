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
  static std::optional<RecordFile> Open(const std::string& path, std::string_view start, int& err);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&&) = delete;
  ~RecordFile();
  // 0, or the errno of the write or flush that failed. Not flushed, text goes to the disk with
  // the next piece that is.
  int Append(std::string_view text, bool flush = true);
  // What the file held when it was opened: the number after start on the last line that began
  // with it (read from the end back, as far as that line), whether the file was empty, whether
  // its last line was ended.
  struct Contents {
    int lastNumber = 0;
    bool empty = true;
    bool lastLineEnded = true;
  };
  const Contents& Before() const { return before_; }

 private:
  RecordFile(int fd, Contents before) : fd_(fd), before_(before) {}
  int fd_;
  Contents before_;
};

// 0, or the errno of what failed.
int WriteWholeFile(const std::string& path, std::string_view text, bool flush = true);

// "drenagem: o memorial ARQ nao pode ser WHAT: REASON (erro N do sistema).\n"
std::string RecordErrorLine(const std::string& path, std::string_view what, int err);
