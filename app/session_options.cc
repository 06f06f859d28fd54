// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session_options.h"

#include <string_view>

#include "base/whole_file.h"

namespace {

// Turns the command line into a SessionOptions, then picks the criteria that those options put in
// force. Each option that names a file is paired in a table with the member it fills, so one loop
// reads them all, in either spelling. Parsing opens no file; only ChosenCriteria looks at the
// disk.
struct FileOption {
  std::string_view name;
  std::optional<std::string> SessionOptions::*value;
};
constexpr FileOption kFileOptions[] = {
    {"--memorial", &SessionOptions::memorial},
    {"--criterios", &SessionOptions::criteria},
    {"--refazer", &SessionOptions::replay},
    {"--rede", &SessionOptions::network},
};

}  // namespace

std::optional<SessionOptions> ReadSessionOptions(int argc, const char* const argv[],
                                                 std::string& error) {
  SessionOptions options;
  for (int k = 1; k < argc; ++k) {
    const std::string_view word = argv[k];
    if (word == kNoWaitOption) options.noWait = true;
    for (const FileOption& option : kFileOptions) {
      std::optional<std::string> file;  // "" when the option names none
      if (word == option.name) {
        // The next word is consumed here, so it is never read as an option itself: "--memorial
        // --rede" names a file called "--rede".
        file = k + 1 < argc ? argv[++k] : "";
      } else if (word.starts_with(option.name) && word.size() > option.name.size() &&
                 word[option.name.size()] == '=') {
        file = std::string(word.substr(option.name.size() + 1));
      }
      if (!file) continue;
      if (file->empty()) {
        error = "drenagem: falta o nome do arquivo depois de " + std::string(option.name) + ".\n";
        return std::nullopt;
      }
      // A repeated option replaces the earlier file: the last one wins.
      options.*option.value = std::move(file);
    }
  }
  // Checked after the loop, so the order of the two options makes no difference.
  if (options.memorial && options.replay) {
    error = "drenagem: --memorial e --refazer nao se usam juntos.\n";
    return std::nullopt;
  }
  if (options.network && options.replay) {
    error = "drenagem: --rede e --refazer nao se usam juntos.\n";
    return std::nullopt;
  }
  return options;
}

CriteriaInForce ChosenCriteria(const SessionOptions& options) {
  CriteriaInForce chosen;
  if (options.criteria) {
    chosen.file = *options.criteria;
  } else if (FileIsThere(kCriteriaFile)) {
    chosen.file = kCriteriaFile;
  } else {
    chosen.reading = {DefaultCriteria(), std::nullopt};
    return chosen;
  }
  // The reading may carry an error instead of criteria, so the caller tests it before using them.
  chosen.reading = ReadCriteriaFile(chosen.file, &chosen.bytes);
  return chosen;
}
