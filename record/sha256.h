// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SHA-256 fingerprints (Nettle) of texts and of the files a session starts from.
//
//   Sha256Hex        the digest of bytes, 64 lower-case hexadecimal digits
//   Sha256           the digest of bytes given piece by piece, read at any point
//   FileSha256       the digest of a regular file, nothing when it is missing or unreadable
#pragma once

#include <nettle/sha2.h>

#include <optional>
#include <string>
#include <string_view>

std::string Sha256Hex(std::string_view bytes);

class Sha256 {
 public:
  Sha256() { sha256_init(&context_); }
  void Add(std::string_view bytes);
  std::string Hex() const;  // of all the bytes added so far; more may follow

 private:
  sha256_ctx context_;
};

std::optional<std::string> FileSha256(const std::string& path);
