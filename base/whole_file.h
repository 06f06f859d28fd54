// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Regular files opened without waiting, so that a FIFO is refused and not waited on, and a
// device is refused unread.
//
//   OpenRegularFile   a descriptor for reading, only when the name is a regular file
//   ReadWholeFile     the bytes of a whole regular file: the criteria file, a network's table,
//                     the files a record fingerprints
//   FileIsThere       whether anything at all is under a name (an optional file given or not)
#pragma once

#include <optional>
#include <string>

struct RegularFile {
  int fd = -1;            // open for reading (in non-blocking mode), or -1 when refused
  int err = 0;            // errno of the step that failed; 0 for a name that is not a file
  bool isFolder = false;  // the name is a folder
};

// The name's links are followed; the caller closes fd.
RegularFile OpenRegularFile(const std::string& name);

struct WholeFile {
  std::optional<std::string> bytes;  // none when the file could not be read whole
  int err = 0;            // errno of the step that failed; 0 for a name that is not a file
  bool isFolder = false;  // the name is a folder
};

WholeFile ReadWholeFile(const std::string& name);

// Whether there is anything at all under the name, links not followed (a dangling link counts):
// a file the program reads when it is there, whose reading then says what is wrong with it.
bool FileIsThere(const std::string& name);
