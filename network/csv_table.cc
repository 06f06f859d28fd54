// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/csv_table.h"

#include <csv.h>
#include <utf8cpp/utf8.h>

#include <memory>

namespace {

// The places of every byte, counted as the bytes are handed to the parser one at a time.
class PlaceCounter {
 public:
  explicit PlaceCounter(std::string_view text) : text_(text) {}
  TextPlace Here() const { return here_; }
  // Steps past the byte at offset i: a line ends at LF, at a CR not followed by LF; a column is
  // a character (the continuation bytes of UTF-8 do not count).
  void StepPast(std::size_t i) {
    const char c = text_[i];
    if (c == '\n' || (c == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'))) {
      ++here_.line;
      here_.column = 1;
    } else if (c != '\r' && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++here_.column;
    }
  }
  // The place of the byte at offset i, from the place of the byte before it.
  void MoveTo(std::size_t i) {
    while (next_ < i) StepPast(next_++);
  }

 private:
  std::string_view text_;
  TextPlace here_{1, 1};
  std::size_t next_ = 0;
};

// What the parser's callbacks build: the records, each field with the place it starts at.
struct Collector {
  PlaceCounter* counter = nullptr;
  std::vector<std::vector<CsvField>> records;
  std::vector<CsvField> current;
  bool started = false;  // the field under way has its start
  TextPlace start;

  // Called with the byte at the current place before it is parsed.
  void Notice(char c) {
    if (!started && c != '\r' && c != '\n') {
      started = true;
      start = counter->Here();
    }
  }
  void EndField(const void* data, std::size_t length) {
    // an empty last field of a line starts where the line ends
    const TextPlace place = started ? start : counter->Here();
    current.push_back({std::string(static_cast<const char*>(data), length), place});
    started = false;
  }
  void EndRecord() {
    records.push_back(std::move(current));
    current.clear();
    started = false;
  }
};

void OnField(void* data, std::size_t length, void* collector) {
  static_cast<Collector*>(collector)->EndField(data != nullptr ? data : "", length);
}
void OnRecord(int, void* collector) { static_cast<Collector*>(collector)->EndRecord(); }

// The separator the header line uses: ";" if it holds one outside quotes, "," otherwise.
char SeparatorOf(std::string_view text) {
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '\r' || c == '\n')) break;
    if (!quoted && c == ';') return ';';
  }
  return ',';
}

bool AllEmpty(const std::vector<CsvField>& record) {
  for (const CsvField& field : record) {
    if (!field.text.empty()) return false;
  }
  return true;
}

}  // namespace

CsvTable ReadCsvTable(const std::string& file, std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  PlaceCounter counter(text);
  // well-formed UTF-8: no overlong forms, no surrogates, at most U+10FFFF
  if (const auto bad = utf8::find_invalid(text.begin(), text.end()); bad != text.end()) {
    counter.MoveTo(static_cast<std::size_t>(bad - text.begin()));
    FailNetwork(NetworkFault::kUnreadable, file, counter.Here(),
                "o arquivo nao esta em UTF-8 (salve a planilha como CSV UTF-8)");
  }
  CsvTable table;
  table.separator = SeparatorOf(text);

  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(table.separator));
  Collector collector;
  collector.counter = &counter;
  // One byte at a time, so that each field knows the place it starts at.
  for (std::size_t i = 0; i < text.size(); ++i) {
    counter.MoveTo(i);
    collector.Notice(text[i]);
    if (csv_parse(&parser, &text[i], 1, OnField, OnRecord, &collector) != 1) {
      if (csv_error(&parser) == CSV_ENOMEM || csv_error(&parser) == CSV_ETOOBIG) {
        throw std::bad_alloc();
      }
      FailNetwork(NetworkFault::kUnreadable, file, counter.Here(),
                  "aspas fora de lugar: um campo com aspas deve comecar e terminar com elas, "
                  "e as aspas dentro dele se escrevem dobradas (\"\")");
    }
  }
  counter.MoveTo(text.size());
  if (csv_fini(&parser, OnField, OnRecord, &collector) != 0) {
    FailNetwork(NetworkFault::kUnreadable, file, collector.start, "aspas abertas e nunca fechadas");
  }

  std::size_t first = 0;
  while (first < collector.records.size() && AllEmpty(collector.records[first])) ++first;
  if (first == collector.records.size()) {
    FailNetwork(NetworkFault::kUnreadable, file, {}, "arquivo vazio: falta o cabecalho");
  }
  table.header = std::move(collector.records[first]);
  for (std::size_t r = first + 1; r < collector.records.size(); ++r) {
    if (!AllEmpty(collector.records[r])) table.rows.push_back(std::move(collector.records[r]));
  }
  return table;
}

std::string CsvFieldText(std::string_view text, char separator) {
  const bool quote =
      text.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos ||
      (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}
