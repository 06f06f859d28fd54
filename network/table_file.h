// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A table of the network read whole (its CSV, DIAMETROS.TXT), or a NetworkError naming why not.
#pragma once

#include <string>

// The file's bytes (ReadWholeFile of base/whole_file.h). A file that is missing, not a regular
// file once its links are followed (a folder, a FIFO), unreadable or failing half-way raises a
// NetworkError of kind kUnreadable naming the file and the reason.
std::string ReadTableFile(const std::string& name);
