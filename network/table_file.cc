// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/table_file.h"

#include <cerrno>
#include <utility>

#include "base/whole_file.h"
#include "network/network_error.h"

namespace {

// Reads a table through the shared whole-file reader and turns a result without bytes into a
// NetworkError that names the file. The error number picks the Portuguese reason, and 0, which is
// no errno value, marks something that is not a regular file.
[[noreturn]] void Unreadable(const std::string& name, int err) {
  std::string reason;
  switch (err) {
    case ENOENT: reason = "arquivo nao encontrado"; break;
    case EACCES: reason = "sem permissao de leitura"; break;
    case EISDIR: reason = "e uma pasta, nao um arquivo"; break;
    case 0: reason = "nao e um arquivo comum"; break;
    default: reason = "erro de leitura (errno " + std::to_string(err) + ")"; break;
  }
  FailNetwork(NetworkFault::kUnreadable, name, {}, "o arquivo nao pode ser lido: " + reason);
}

}  // namespace

std::string ReadTableFile(const std::string& name) {
  WholeFile file = ReadWholeFile(name);
  // The folder flag is tested first, so a folder is reported as one whatever err holds.
  if (!file.bytes) Unreadable(name, file.isFolder ? EISDIR : file.err);
  return std::move(*file.bytes);
}
