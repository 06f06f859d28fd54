// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_reader.h"

#include <string_view>

#include "record/markdown.h"
#include "record/section_parts.h"

namespace {

// "| `NAME` | `HEX` |" or "| `NAME` | ausente |" of a session's header.
std::optional<FileFingerprint> FingerprintRow(std::string_view line) {
  if (!line.starts_with("| `")) return std::nullopt;
  const std::size_t nameEnd = line.find("` | ", 3);
  if (nameEnd == std::string_view::npos) return std::nullopt;
  FileFingerprint file{std::string(line.substr(3, nameEnd - 3)), std::nullopt};
  std::string_view rest = line.substr(nameEnd + 4);
  if (rest.starts_with("`") && rest.size() >= 68 && rest.substr(65, 3) == "` |") {
    file.sha256 = std::string(rest.substr(1, 64));
  } else if (rest != "ausente |") {
    return std::nullopt;
  }
  return file;
}

// The fenced block that starts at lines[k], its lines; k is left after its closing fence.
std::optional<std::vector<std::string>> FencedLines(const std::vector<std::string>& lines,
                                                    std::size_t& k) {
  if (k >= lines.size()) return std::nullopt;
  const std::optional<std::string> fence = ReadFence(lines[k]);
  if (!fence) return std::nullopt;
  std::vector<std::string> inside;
  for (++k; k < lines.size(); ++k) {
    if (lines[k] == *fence) {
      ++k;
      return inside;
    }
    inside.push_back(lines[k]);
  }
  return std::nullopt;  // never closed
}

// The bytes of a file whose lines a block holds.
std::string BytesOf(const std::vector<std::string>& lines, bool noFinalLineEnd) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  if (noFinalLineEnd && !bytes.empty()) bytes.pop_back();
  return bytes;
}

// The answers, the abc and the catalog of a section's text.
void ReadAnswersAndStart(RecordedSection& section) {
  const std::vector<std::string> lines = LinesOf(section.text);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (lines[k] == kAnswersHeading && k + 2 < lines.size() && lines[k + 1].empty()) {
      std::size_t at = k + 2;
      section.answers = FencedLines(lines, at);
      if (section.answers) k = at - 1;  // what was typed is not read as the record's own lines
    } else if (lines[k] == kCatalogHeading && k + 2 < lines.size() && lines[k + 1].empty()) {
      std::size_t at = k + 2;
      if (lines[at] == kStandardCatalog) {
        section.catalogFound = true;
        continue;
      }
      if (!lines[at].starts_with(kCatalogFileStart) || at + 2 >= lines.size()) continue;
      at += 2;
      const auto catalog = FencedLines(lines, at);
      if (!catalog) continue;
      section.catalogFound = true;
      section.catalog = BytesOf(*catalog, at < lines.size() && lines[at] == kNoFinalLineEnd);
      k = at - 1;
    } else if (lines[k] == kAbcHeading && k + 2 < lines.size() && lines[k + 1].empty()) {
      std::size_t at = k + 2;
      if (lines[at] == kNoAbc) {
        section.abcFound = true;
        continue;
      }
      const auto abc = FencedLines(lines, at);
      if (!abc) continue;
      section.abcFound = true;
      section.abc = BytesOf(*abc, at < lines.size() && lines[at] == kNoFinalLineEnd);
      k = at - 1;
    }
  }
}

// "## Seção N — KIND · TIME": N and KIND.
void ReadHeading(std::string_view line, RecordedSection& section) {
  line.remove_prefix(kSectionHeading.size());
  std::size_t k = 0;
  while (k < line.size() && line[k] >= '0' && line[k] <= '9') {
    section.number = section.number * 10 + (line[k] - '0');
    if (section.number > 100000000) break;
    ++k;
  }
  constexpr std::string_view kDash = " — ";
  constexpr std::string_view kDot = " · ";
  if (line.substr(k).starts_with(kDash)) {
    const std::string_view rest = line.substr(k + kDash.size());
    const std::size_t dot = rest.find(kDot);
    section.kind = std::string(rest.substr(0, dot));
    if (dot != std::string_view::npos) section.time = std::string(rest.substr(dot + kDot.size()));
  }
}

// "<!-- fim da seção N · sha256 HEX -->": HEX.
std::string DigestOfEnd(std::string_view line) {
  constexpr std::string_view kSha = " · sha256 ";
  const std::size_t at = line.find(kSha);
  if (at == std::string_view::npos) return "";
  std::string_view rest = line.substr(at + kSha.size());
  const std::size_t end = rest.find(" -->");
  return std::string(rest.substr(0, end));
}

// Whether a line is one of the record's own structure: a session's heading, a section's, or
// a section's end marker.
bool IsStructure(std::string_view line) {
  return line.starts_with(kSessionHeading) || line.starts_with(kSectionHeading) ||
         line.starts_with(kSectionEndStart);
}

// Whether the section whose text so far is text ends whole at an end marker at or after
// lines[k], with the fingerprint of all that comes before it. A line of the structure met in
// one of its fenced blocks was then typed as an answer, not written by the program; otherwise
// the section was cut there (no typed line can carry its own section's SHA-256).
bool EndsWholeLater(std::string text, const std::vector<std::string>& lines, std::size_t k) {
  for (; k < lines.size(); ++k) {
    if (lines[k].starts_with(kSectionEndStart) && MarkerFits(text, DigestOfEnd(lines[k]))) {
      return true;
    }
    text += lines[k] + "\n";
  }
  return false;
}

}  // namespace

Record ReadRecord(const std::string& text) {
  Record record;
  const std::vector<std::string> lines = LinesOf(text);
  std::optional<RecordedSection> open;
  bool inHeader = false;
  bool inCriteria = false;  // the header's table of criteria
  const auto close = [&](bool complete, std::string digest) {
    if (!open) return;
    open->complete = complete;
    open->digest = std::move(digest);
    ReadAnswersAndStart(*open);
    record.sections.push_back(std::move(*open));
    open.reset();
  };
  std::optional<std::string> fence;  // the fence of the block the open section is in
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const int number = static_cast<int>(k) + 1;
    if (open && fence) {
      if (line == *fence) {
        fence.reset();
      } else if (IsStructure(line) && !EndsWholeLater(open->text, lines, k)) {
        fence.reset();  // cut inside the block: the line is the record's own
      }
    } else if (open) {
      fence = ReadFence(line);
    }
    if (open && fence && IsStructure(line)) {
      open->text += line + "\n";  // typed, inside the block
    } else if (line.starts_with(kSessionHeading)) {
      close(false, "");
      record.sessions.push_back({number, line.substr(kSessionHeading.size()), {}, {}});
      inHeader = true;
      inCriteria = false;
    } else if (line.starts_with(kSectionHeading)) {
      close(false, "");
      inHeader = false;
      open.emplace();
      open->line = number;
      open->session = static_cast<int>(record.sessions.size()) - 1;
      ReadHeading(line, *open);
      open->text = line + "\n";
    } else if (line.starts_with(kSectionEndStart) && open) {
      for (std::size_t k = kSectionEndStart.size();
           k < line.size() && line[k] >= '0' && line[k] <= '9' && open->endNumber < 100000000;
           ++k) {
        open->endNumber = open->endNumber * 10 + (line[k] - '0');
      }
      close(true, DigestOfEnd(line));
    } else if (open) {
      open->text += line + "\n";
    } else if (inHeader && line == kCriteriaHeading) {
      inCriteria = true;
    } else if (inHeader && inCriteria) {
      if (const auto entry = ReadCriterionRow(line))
        record.sessions.back().criteria.push_back(*entry);
    } else if (inHeader) {
      if (const auto file = FingerprintRow(line)) record.sessions.back().files.push_back(*file);
    }
  }
  close(false, "");
  return record;
}
