// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/sha256.h"

#include <nettle/sha2.h>

#include <cstdint>

#include "base/whole_file.h"

// Computes SHA-256 digests as hexadecimal text, with the one-shot and file forms both resting on
// the incremental Sha256 class.
std::string Sha256Hex(std::string_view bytes) {
  Sha256 digest;
  digest.Add(bytes);
  return digest.Hex();
}

void Sha256::Add(std::string_view bytes) {
  sha256_update(&context_, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
}

std::string Sha256::Hex() const {
  sha256_ctx context = context_;  // the digest ends a context: a copy's
  std::uint8_t digest[SHA256_DIGEST_SIZE];
  sha256_digest(&context, sizeof digest, digest);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : digest) {
    // High half first, and always two digits: byte 0x0A gives "0a", so the text keeps its fixed
    // length.
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

std::optional<std::string> FileSha256(const std::string& path) {
  const std::optional<std::string> bytes = ReadWholeFile(path).bytes;
  // An empty file still has a digest, that of no bytes; nothing is returned only when the read
  // gave no bytes object.
  return bytes ? std::optional(Sha256Hex(*bytes)) : std::nullopt;
}
