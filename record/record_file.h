// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file of the record: opened for appending, never truncated; each piece written whole and
// flushed to the disk (fsync) before the program goes on, by one session at a time.
//
//   RecordFile       the open file; Append gives the system's error when a write fails
//   RecordFile::Hold one session's turn at the record: an advisory lock (flock) on the file
//   WriteWholeFile   a file beside the record (a figure), created or replaced, flushed
//   RecordErrorLine  the line on standard error for a file that cannot be opened or written
#pragma once

#include <optional>
#include <string>
#include <string_view>

class RecordFile {
 public:
  // The file at path for appending, created when missing; nothing, with errno, when it cannot
  // be (a folder, no permission, a read-only disk, not a regular file). start begins the lines
  // whose number Contents reads.
  static std::optional<RecordFile> Open(const std::string& path, std::string_view start, int& err);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&&) = delete;
  ~RecordFile();

  // While a Hold lives no other session that holds the same record reads or writes it: taken
  // before the last number is read and kept until the section (and its figure) that takes the
  // next number is written, so that sessions running at once never share a number. A file
  // that takes no lock (a device) is written without one.
  class Hold {
   public:
    explicit Hold(int fd);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

   private:
    int fd_;  // -1: nothing held
  };
  Hold TakeTurn() const { return Hold(fd_); }

  // 0, or the errno of the write or flush that failed. Not flushed, text goes to the disk with
  // the next piece that is.
  int Append(std::string_view text, bool flush = true);
  // What the file holds now: the number after start on the last line that began with it (read
  // from the end back, as far as that line), whether the file is empty, whether its last line
  // is ended. Read under a Hold, it stays true until the Hold ends.
  struct Contents {
    int lastNumber = 0;
    bool empty = true;
    bool lastLineEnded = true;
  };
  Contents Now() const;

 private:
  RecordFile(int fd, std::string start) : fd_(fd), start_(std::move(start)) {}
  int fd_;
  std::string start_;
};

// 0, or the errno of what failed.
int WriteWholeFile(const std::string& path, std::string_view text, bool flush = true);

// "drenagem: o memorial ARQ nao pode ser WHAT: REASON (erro N do sistema).\n"
std::string RecordErrorLine(const std::string& path, std::string_view what, int err);
