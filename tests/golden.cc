// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/golden.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string GoldenPath(const std::string& file) {
  return std::string(DRENAGEM_SOURCE_DIR) + "/tests/golden/" + file;
}

std::vector<std::string> GoldenCaseNames() {
  std::vector<std::string> names;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(GoldenPath(""), missing)) {
    if (entry.path().extension() == ".answers") names.push_back(entry.path().stem());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> ReadGolden(const std::string& file) {
  std::ifstream in(GoldenPath(file), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
