// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/section_comparison.h"

#include <cstdlib>
#include <utility>

#include "record/markdown.h"
#include "record/sections.h"
#include "record/sha256.h"

namespace {

// A figure's link: "![text](file)".
struct FigureLink {
  std::string text;
  std::string file;
};

// A line counts as a link only when it is one from end to end: with words after the closing
// bracket it gives nothing, and callers then treat it as ordinary text.
std::optional<FigureLink> ReadFigureLink(const std::string& line) {
  if (!line.starts_with("![") || !line.ends_with(")")) return std::nullopt;
  const std::size_t middle = line.find("](");
  if (middle == std::string::npos) return std::nullopt;
  // For "![Curva](m-secao-4.svg)" the middle is at 7, so the text is the 5 characters from 2 and
  // the file the 23 - 7 - 3 = 13 characters from 9.
  return FigureLink{line.substr(2, middle - 2), line.substr(middle + 2, line.size() - middle - 3)};
}

// The lines compared: all but the heading (the first line only: a line like it further on was
// typed in a block, and is compared); a figure's link without its file's name.
std::vector<std::string> ComparedLines(const std::string& text) {
  std::vector<std::string> lines;
  bool first = true;
  for (const std::string& line : LinesOf(text)) {
    // The exchange clears the flag on the first line whether or not it is a heading, so no later
    // line can be dropped.
    if (std::exchange(first, false) && line.starts_with(kSectionHeading)) continue;
    const std::optional<FigureLink> link = ReadFigureLink(line);
    lines.push_back(link ? "![" + link->text + "](…)" : line);
  }
  return lines;
}

// Splits a table row at each " |", starting after its opening bar. Leading spaces go, and an empty
// cell stays as an empty string so that the columns keep their places. Whatever follows the last
// bar is in no cell.
std::vector<std::string> CellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::size_t from = 1;
  while (from < row.size()) {
    std::size_t end = row.find(" |", from);
    if (end == std::string::npos) break;
    std::string cell = row.substr(from, end - from);
    while (!cell.empty() && cell.front() == ' ') cell.erase(cell.begin());
    cells.push_back(cell);
    from = end + 2;
  }
  return cells;
}

// Used for messages only: cells are compared with their emphasis and code marks still in them.
std::string Plain(std::string cell) {
  std::string plain;
  for (const char c : cell) {
    if (c != '*' && c != '`') plain += c;
  }
  return plain.empty() ? "(vazio)" : plain;
}

std::string Quote(const std::string& text) { return "«" + text + "»"; }

}  // namespace

// Lines are paired by position, with no realignment: a line added in the middle is reported where
// it stands, against the one it displaced. Nothing is returned when all pairs are equal.
std::optional<std::string> FirstDifference(const std::string& recorded, const std::string& redone) {
  const std::vector<std::string> a = ComparedLines(recorded);
  const std::vector<std::string> b = ComparedLines(redone);
  std::vector<std::string> header;  // of the table the current line is in
  bool inTable = false;
  for (std::size_t k = 0; k < a.size() || k < b.size(); ++k) {
    if (k >= a.size()) return "o cálculo refeito continua além do registrado: " + Quote(b[k]);
    if (k >= b.size()) return "o registrado continua além do cálculo refeito: " + Quote(a[k]);
    const bool row = a[k].starts_with("|");
    // The first row after a line that is not a row gives the column names, taken from the recorded
    // text. A blank line between two tables is what makes the second one's header be read.
    if (row && !inTable) header = CellsOf(a[k]);
    inTable = row;
    if (a[k] == b[k]) continue;
    const std::string line = "linha " + Quote(a[k]) + " registrada, " + Quote(b[k]) + " refeita";
    if (!row || !b[k].starts_with("|")) return line;
    const std::vector<std::string> x = CellsOf(a[k]);
    const std::vector<std::string> y = CellsOf(b[k]);
    for (std::size_t j = 0; j < x.size() || j < y.size(); ++j) {
      // The shorter row reads as if it had empty cells at its end. An extra cell that is itself
      // empty is therefore no difference here, and the whole line is reported below.
      const std::string left = j < x.size() ? x[j] : "";
      const std::string right = j < y.size() ? y[j] : "";
      if (left == right) continue;
      std::string field = Plain(x.empty() ? "" : x[0]);
      // A table of quantities names its row with the unit, "Vazão Q (l/s)"; other tables name row
      // and column, "1 — V (m/s)" for a difference at j = 2. A difference in the first cell has
      // the row's name alone.
      if (header.size() == 3 && header[2] == "Unidade" && x.size() == 3 && !x[2].empty()) {
        field += " (" + x[2] + ")";
      } else if (j > 0 && j < header.size()) {
        field += " — " + Plain(header[j]);
      }
      return Quote(field) + ": registrado " + Plain(left) + ", refeito " + Plain(right);
    }
    return line;  // the same cells: what differs is outside them (after the row's last bar)
  }
  return std::nullopt;
}

// The kind stands in the heading, which FirstDifference leaves out, so it is compared here.
std::optional<std::string> KindDifference(const RecordedSection& recorded,
                                          const RecordedSection& redone) {
  if (recorded.kind == redone.kind) return std::nullopt;
  return "«título — tipo»: registrado " + recorded.kind + ", refeito " + redone.kind;
}

std::optional<std::string> SessionFault(const RecordedSection& section, const Record& record) {
  if (section.sessionId.empty()) return std::nullopt;  // a record written before they had ids
  for (const RecordedSession& session : record.sessions) {
    if (session.id == section.sessionId) return std::nullopt;
  }
  return "«título — sessão»: " + Quote(section.sessionId) + " não é uma sessão deste memorial";
}

// Call it once for each section, in the record's order: every call updates the numbers seen and
// the highest one. Only one fault is given, and a disagreeing end marker comes before the others.
std::optional<std::string> NumberingChecker::Next(const RecordedSection& section) {
  const int number = section.number;
  const int expected = last_ + 1;
  std::optional<std::string> fault;
  if (section.complete && section.endNumber != number) {
    fault = "«título — número»: " + std::to_string(number) + ", mas a marca de fim é da seção " +
            std::to_string(section.endNumber);
  } else if (seen_.contains(number)) {
    fault = "«título — número»: a seção " + std::to_string(number) + " se repete";
  } else if (number > expected) {
    fault = "«título — número»: falta" +
            (number == expected + 1
                 ? " a seção " + std::to_string(expected)
                 : "m as seções " + std::to_string(expected) + " a " + std::to_string(number - 1)) +
            " antes desta";
  } else if (number < expected) {
    fault = "«título — número»: a seção " + std::to_string(number) + " vem depois da " +
            std::to_string(last_) + ", fora de ordem";
  }
  seen_.insert(number);
  // The highest number is kept, not the latest: after 4 and then 3, an 8 is said to lack 5 to 7. A
  // gap is thus reported once, and the count goes on from beyond it.
  if (number > last_) last_ = number;
  return fault;
}

// Gives seconds from 1970-01-01 00:00:00 UTC, so that times written with different offsets can be
// compared. The length is checked first because the fixed positions below are read without further
// bounds checks.
std::optional<long long> SecondsOf(const std::string& time) {
  // YYYY-MM-DD HH:MM:SS +hhmm
  if (time.size() != 25) return std::nullopt;
  const auto digits = [&time](std::size_t at, std::size_t count) -> std::optional<int> {
    int value = 0;
    for (std::size_t k = at; k < at + count; ++k) {
      if (time[k] < '0' || time[k] > '9') return std::nullopt;
      value = value * 10 + (time[k] - '0');
    }
    return value;
  };
  const auto y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2), h = digits(11, 2),
             mi = digits(14, 2), s = digits(17, 2), oh = digits(21, 2), om = digits(23, 2);
  if (!y || !mo || !d || !h || !mi || !s || !oh || !om || time[4] != '-' || time[7] != '-' ||
      time[10] != ' ' || time[13] != ':' || time[16] != ':' || time[19] != ' ' ||
      (time[20] != '+' && time[20] != '-') || *mo < 1 || *mo > 12 || *d < 1 || *d > 31 || *h > 23 ||
      *mi > 59 || *s > 60) {
    return std::nullopt;
  }
  // Days from 1970-01-01 of the proleptic Gregorian date (H. Hinnant's days_from_civil).
  const int year = *y - (*mo <= 2 ? 1 : 0);
  const int era = year / 400;
  const int yoe = year - era * 400;
  const int doy = (153 * (*mo + (*mo > 2 ? -3 : 9)) + 2) / 5 + *d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 2026-12-24: era 5, year of era 26, day of year 298, day of era 9490 + 6 - 0 + 298 = 9794;
  // then 5 * 146097 + 9794 - 719468 = 20811 days.
  const long long days = static_cast<long long>(era) * 146097 + doe - 719468;
  const long long offset = (*oh * 60LL + *om) * 60 * (time[20] == '-' ? -1 : 1);
  // The offset is subtracted: 07:00 at -0300 gives 7 h + 3 h, the same instant as 10:00 at +0000.
  return days * 86400 + *h * 3600LL + *mi * 60LL + *s - offset;
}

// Each section is held against the previous one under the same session header, not the previous
// one in the record, so interleaved sessions do not fault each other. Equal times pass. A section
// before any header has only the form of its time checked.
std::optional<std::string> TimeChecker::Next(const RecordedSection& section, const Record& record) {
  const std::optional<long long> at = SecondsOf(section.time);
  if (!at) return "«título — hora»: " + Quote(section.time) + " não é uma hora do memorial";
  if (section.session < 0) return std::nullopt;
  const RecordedSession& session = record.sessions[static_cast<std::size_t>(section.session)];
  std::optional<std::string> fault;
  const auto last = lastOfSession_.find(section.session);
  if (last != lastOfSession_.end() && *at < last->second) {
    fault =
        "«título — hora»: " + section.time + ", antes da hora da seção anterior da mesma sessão";
  } else if (const auto start = SecondsOf(session.time); start && *at < *start) {
    fault =
        "«título — hora»: " + section.time + ", antes do início da sessão (" + session.time + ")";
  }
  // Kept even when the time was at fault, so the next section is held against this one: of 10:05,
  // 10:01 and 10:03 only the second is reported.
  lastOfSession_[section.session] = *at;
  return fault;
}

// Returns the first figure at fault; nothing when each one matches its digest or the section has
// none. This is where the figure's file name matters, since FirstDifference masks it.
std::optional<std::string> FigureFault(const RecordedSection& section, const std::string& folder) {
  const std::vector<std::string> lines = LinesOf(section.text);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const std::optional<FigureLink> link = ReadFigureLink(lines[k]);
    if (!link) continue;
    // The figure's SHA-256 is the first line after its link that gives one.
    std::optional<std::string> sha256;
    for (std::size_t j = k + 1; j < lines.size() && !sha256; ++j) {
      const std::string& line = lines[j];
      if (line.starts_with(kFigureDigestStart) && line.ends_with("`")) {
        sha256 =
            line.substr(kFigureDigestStart.size(), line.size() - kFigureDigestStart.size() - 1);
      } else if (ReadFigureLink(line)) {
        // A digest after the next link belongs to that figure; without this stop a figure lacking
        // its own would be checked against another's.
        break;
      }
    }
    const std::string name = Quote("figura " + link->file);
    // Only a bare name is accepted, and this is settled before the name is joined to the folder
    // and opened.
    if (link->file.empty() || link->file.find('/') != std::string::npos) {
      return name + ": não é um arquivo ao lado do memorial";
    }
    if (!sha256) return name + ": a seção não dá o seu SHA-256";
    const std::optional<std::string> now = FileSha256(folder + "/" + link->file);
    if (!now) return name + ": não existe ao lado do memorial";
    if (*now != *sha256) {
      return name + ": alterada (SHA-256 registrado " + *sha256 + ", atual " + *now + ")";
    }
  }
  return std::nullopt;
}

// Copies the text in one pass, replacing each mention of a line of the file by the origin at that
// place in the list, counted from 1: "linha 2" becomes origins[1].
std::string RelabelOrigins(std::string text, const std::string& file,
                           const std::vector<std::string>& origins) {
  const std::string start = CodeSpan(file) + ", linha ";
  std::string relabelled;
  std::size_t from = 0;
  for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, from)) {
    std::size_t end = at + start.size();
    std::size_t line = 0;
    // The bound on the value ends the reading after a few digits, so a very long number cannot
    // overflow.
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && line < 1000000) {
      line = line * 10 + static_cast<std::size_t>(text[end] - '0');
      ++end;
    }
    relabelled.append(text, from, at - from);
    if (line >= 1 && line <= origins.size()) {
      relabelled += origins[line - 1];
    } else {
      // No number, zero, or a line beyond the list: the mention is copied as it stood.
      relabelled.append(text, at, end - at);
    }
    // The search goes on in the original text after the mention, so an origin just put in is never
    // itself relabelled.
    from = end;
  }
  relabelled.append(text, from, std::string::npos);
  return relabelled;
}
