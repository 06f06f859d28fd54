// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole regular file read into memory: the criteria file, a network's table, the files a
// record fingerprints. Opened without waiting, so that a FIFO is refused and not waited on.
#pragma once

#include <optional>
#include <string>

struct WholeFile {
  std::optional<std::string> bytes;  // none when the file could not be read whole
  int err = 0;            // errno of the step that failed; 0 for a name that is not a file
  bool isFolder = false;  // the name is a folder
};

WholeFile ReadWholeFile(const std::string& name);
