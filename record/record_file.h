// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The file of the record: opened for appending, never truncated; each piece written whole and
// flushed to the disk (fsync) before the program goes on. In a folder that others may write in,
// nothing another user planted is written through: the record is only a regular file, reached
// through a link only when the link is the user's or root's; a figure replaces only a regular
// file, never a link, a FIFO or a device.
//
//   RecordFile       the open file; Append gives the system's error when a write fails
//   RecordFile::Hold one session's turn at the record: an advisory lock (flock) on the file
//   WriteFigureFile  a figure beside the record: a new file flushed and renamed into place
//   WriteWholeFile   a scratch file, written in place
//   RecordErrorLine  the line on standard error for a file that cannot be opened or written
#pragma once

#include <optional>
#include <string>
#include <string_view>

class RecordFile {
 public:
  // The file at path for appending, created when missing (and its folder flushed then); nothing,
  // with errno or one of the refusals below, when it cannot be (a folder, no permission, a
  // read-only disk, not a regular file, another user's link). Never waits (a FIFO).
  // durable false: the new file's folder is not flushed (a scratch record).
  static std::optional<RecordFile> Open(const std::string& path, int& err, bool durable = true);
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&&) = delete;
  ~RecordFile();
  // While a Hold lives no other session that holds the same record reads or writes it: taken
  // before the last number is read and kept until the section (and its figure) that takes the
  // next number is written, so that sessions running at once never share a number or a figure.
  class Hold {
   public:
    explicit Hold(int fd);
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
    ~Hold();

   private:
    int fd_;  // -1: nothing held (a file system without locks)
  };
  Hold TakeTurn() const { return Hold(fd_); }

  // 0, or the errno of the write or flush that failed. Not flushed, text goes to the disk with
  // the next piece that is.
  int Append(std::string_view text, bool flush = true);
  // What the file holds now: the number of its last section, from the last line that is a
  // section's heading or end marker (read from the end back as far as that line only: the end
  // marker of the last section is its last line), whether the file is empty, whether its last
  // line is ended. Read under a Hold, it stays true until the Hold ends.
  struct Contents {
    int lastNumber = 0;
    bool empty = true;
    bool lastLineEnded = true;
  };
  Contents Now() const;

 private:
  explicit RecordFile(int fd) : fd_(fd) {}
  int fd_;
};

// Refusals of a name, beside the system's errors.
inline constexpr int kForeignLink = -1;     // a symbolic link of another user but root
inline constexpr int kNotRegularFile = -2;  // a FIFO, a device, a folder; for a figure, a link

// 0, or the errno of what failed, or kNotRegularFile for anything but a regular file (a link
// included) at path: then nothing is written. The new file is written and flushed under a
// temporary name beside path, renamed into place, and the folder flushed (durable: flushes
// only when true); a stopping signal waits meanwhile, and a kill leaves the old file whole.
int WriteFigureFile(const std::string& path, std::string_view text, bool durable = true);

// 0, or the errno of what failed: a file of a private folder, created or truncated, not flushed.
int WriteWholeFile(const std::string& path, std::string_view text);

// "drenagem: o memorial ARQ nao pode ser WHAT: REASON (erro N do sistema).\n", folded to the
// screen's width
std::string RecordErrorLine(const std::string& path, std::string_view what, int err);
// "drenagem: a figura ARQ nao pode ser escrita: REASON (erro N do sistema).\n", folded likewise
std::string FigureErrorLine(const std::string& path, int err);
