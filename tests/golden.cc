// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/golden.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Replaces from left to right, in a copy. from must not be empty, since an empty string matches at
// every position.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    // Skips the text just put in, so a replacement that itself contains from is not matched again.
    at += to.size();
  }
  return text;
}

}  // namespace

std::string WithDataFolderMarked(const std::string& screen) {
  return Replaced(screen, DRENAGEM_DATA_FOLDER, kDataFolderMark);
}

std::string WithDataFolder(const std::string& screen) {
  return Replaced(screen, kDataFolderMark, DRENAGEM_DATA_FOLDER);
}

std::string GoldenPath(const std::string& file) {
  return std::string(DRENAGEM_SOURCE_DIR) + "/tests/golden/" + file;
}

std::optional<std::string> ReadSourceFile(const std::string& path) {
  // Binary mode keeps line ends as stored, which byte-for-byte comparisons need.
  std::ifstream in(std::string(DRENAGEM_SOURCE_DIR) + "/" + path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  // An empty file sets failbit on text, yet str() still gives "", distinct from the nullopt of a
  // missing file.
  text << in.rdbuf();
  return text.str();
}

void WriteSourceFile(const std::string& path, const std::string& content) {
  // The temporary stream closes at the semicolon, so the content is flushed before the function
  // returns.
  std::ofstream(std::string(DRENAGEM_SOURCE_DIR) + "/" + path, std::ios::binary) << content;
}

// Only presence counts: even an empty value or "0" turns regeneration on.
bool RegeneratingGolden() { return std::getenv("DRENAGEM_REGENERATE_GOLDEN") != nullptr; }

std::vector<std::string> GoldenCaseNames() {
  std::vector<std::string> names;
  std::error_code missing;
  // With the error code, a missing folder yields no names instead of throwing.
  for (const auto& entry : fs::directory_iterator(GoldenPath(""), missing)) {
    if (entry.path().extension() == ".answers") names.push_back(entry.path().stem());
  }
  // Directory order is unspecified, and the stray-file test does a binary search on these names.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> ReadGolden(const std::string& file) {
  return ReadSourceFile("tests/golden/" + file);
}
