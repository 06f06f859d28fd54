// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/record_reader.h"

#include <algorithm>
#include <string_view>

#include "record/markdown.h"
#include "record/section_parts.h"
#include "record/sha256.h"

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
    std::string_view rest = line.substr(k + kDash.size());
    const std::size_t dot = rest.find(kDot);
    section.kind = std::string(rest.substr(0, dot));
    if (dot != std::string_view::npos) {
      rest.remove_prefix(dot + kDot.size());
      section.time = std::string(rest.substr(0, rest.rfind(kSessionOfSection)));
    }
  }
  if (const std::size_t at = line.rfind(kSessionOfSection); at != std::string_view::npos) {
    section.sessionId = std::string(line.substr(at + kSessionOfSection.size()));
  }
}

// "# Memorial de cálculo — sessão de TIME (ID)": TIME and ID.
RecordedSession ReadSessionHeading(std::string_view line, int number) {
  line.remove_prefix(kSessionHeading.size());
  RecordedSession session{number, std::string(line), "", {}, {}};
  const std::size_t open = line.rfind(" (");
  if (open != std::string_view::npos && line.ends_with(")")) {
    session.time = std::string(line.substr(0, open));
    session.id = std::string(line.substr(open + 2, line.size() - open - 3));
  }
  return session;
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

// A line of the structure met in a fenced block of an open section was typed as an answer, not
// written by the program, when the section goes on from it to its end marker, with the
// fingerprint of all that comes before it (no typed line can carry its own section's SHA-256);
// otherwise the section was cut there. The end marker is the first line of the structure that
// the section meets outside its fenced blocks. What that look ahead reads in vain, the record
// never pays more than once: beyond the record's size in all, a cut is taken for a cut.
class LookAhead {
 public:
  LookAhead(const std::vector<std::string>& lines, std::size_t budget)
      : lines_(lines), budget_(budget) {}

  // The line of the end marker that closes, whole, the section whose text so far is text, read
  // on from the line of the structure lines[k] in the block of fence; nothing when it is cut.
  std::optional<std::size_t> EndOfWholeSection(const std::string& text, std::size_t k,
                                               std::optional<std::string> fence) {
    // The marker's digest is of the whole text; in a record of 1.1.0 or earlier, of the text but
    // its heading.
    const std::size_t heading = text.find('\n');
    Sha256 digest;
    digest.Add(text);
    Sha256 withoutHeading;
    withoutHeading.Add(
        std::string_view(text).substr(heading == std::string::npos ? text.size() : heading + 1));
    std::size_t read = 0;
    for (; k < lines_.size() && read <= budget_; ++k) {
      const std::string& line = lines_[k];
      read += line.size() + 1;
      if (fence) {
        if (line == *fence) fence.reset();
      } else if (IsStructure(line)) {
        if (line.starts_with(kSectionEndStart) &&
            (DigestOfEnd(line) == digest.Hex() || DigestOfEnd(line) == withoutHeading.Hex())) {
          return k;
        }
        break;
      } else {
        fence = ReadFence(line);
      }
      for (Sha256* sha : {&digest, &withoutHeading}) {
        sha->Add(line);
        sha->Add("\n");
      }
    }
    budget_ -= std::min(read, budget_);
    return std::nullopt;
  }

 private:
  const std::vector<std::string>& lines_;
  std::size_t budget_;  // of bytes read in vain
};

}  // namespace

Record ReadRecord(const std::string& text) {
  Record record;
  const std::vector<std::string> lines = LinesOf(text);
  std::optional<RecordedSection> open;
  std::optional<std::size_t> wholeTo;  // the end marker of the open section, once looked for
  bool inHeader = false;
  bool inCriteria = false;  // the header's table of criteria
  const auto close = [&](bool complete, std::string digest) {
    if (!open) return;
    open->complete = complete;
    open->digest = std::move(digest);
    ReadAnswersAndStart(*open);
    record.sections.push_back(std::move(*open));
    open.reset();
    wholeTo.reset();
  };
  std::optional<std::string> fence;  // the fence of the block the open section is in
  LookAhead lookAhead(lines, text.size());
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::string& line = lines[k];
    const int number = static_cast<int>(k) + 1;
    if (open && fence) {
      if (line == *fence) {
        fence.reset();
      } else if (IsStructure(line) && !wholeTo) {
        wholeTo = lookAhead.EndOfWholeSection(open->text, k, fence);
        if (!wholeTo) fence.reset();  // cut inside the block: the line is the record's own
      }
    } else if (open) {
      fence = ReadFence(line);
    }
    if (open && fence && IsStructure(line)) {
      open->text += line + "\n";  // typed, inside the block
    } else if (line.starts_with(kSessionHeading)) {
      close(false, "");
      record.sessions.push_back(ReadSessionHeading(line, number));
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
      for (std::size_t c = kSectionEndStart.size();
           c < line.size() && line[c] >= '0' && line[c] <= '9' && open->endNumber < 100000000;
           ++c) {
        open->endNumber = open->endNumber * 10 + (line[c] - '0');
      }
      close(true, DigestOfEnd(line));
    } else if (open) {
      open->text += line + "\n";
    } else if (inHeader && line == kCriteriaHeading) {
      inCriteria = true;
    } else if (inHeader && inCriteria) {
      if (const auto entry = ReadCriterionRow(line)) {
        record.sessions.back().criteria.push_back(*entry);
      }
    } else if (inHeader) {
      if (const auto file = FingerprintRow(line)) record.sessions.back().files.push_back(*file);
    } else if (!record.sections.empty() && !line.empty()) {
      record.stray.push_back({number, line});
    }
  }
  close(false, "");
  // A section of sessions that ran at once belongs to the session its heading names, whose
  // header may stand above another's.
  for (RecordedSection& section : record.sections) {
    if (section.sessionId.empty()) continue;
    for (std::size_t s = 0; s < record.sessions.size(); ++s) {
      if (record.sessions[s].id == section.sessionId) section.session = static_cast<int>(s);
    }
  }
  return record;
}
