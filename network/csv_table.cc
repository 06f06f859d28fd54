// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/csv_table.h"

#include <csv.h>
#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>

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

// What the parser's callbacks build: the records, each field with the place it starts at. With
// only, the record of that number alone, and nothing after it.
struct Collector {
  PlaceCounter* counter = nullptr;
  std::vector<std::vector<CsvField>> records;
  std::vector<CsvField> current;
  bool started = false;  // the field under way has its start
  TextPlace start;
  std::optional<std::size_t> only;
  std::size_t ended = 0;  // records ended so far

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
    if (!only || *only == ended) {
      current.push_back({std::string(static_cast<const char*>(data), length), place});
    }
    started = false;
  }
  void EndRecord() {
    if (!only || *only == ended) records.push_back(std::move(current));
    current.clear();
    started = false;
    ++ended;
  }
  bool Done() const { return only && ended > *only; }
};

void OnField(void* data, std::size_t length, void* collector) {
  static_cast<Collector*>(collector)->EndField(data != nullptr ? data : "", length);
}
void OnRecord(int, void* collector) { static_cast<Collector*>(collector)->EndRecord(); }

bool AllEmpty(const std::vector<CsvField>& record) {
  for (const CsvField& field : record) {
    if (!field.text.empty()) return false;
  }
  return true;
}

// The records of the text parsed one byte at a time, each field with its place (raises a
// NetworkError of kind kUnreadable where the text is no CSV table); with only, the record of
// that number alone, the text read no further.
std::vector<std::vector<CsvField>> PlacedRecords(const std::string& file, std::string_view text,
                                                 char separator, std::optional<std::size_t> only) {
  PlaceCounter counter(text);
  // well-formed UTF-8: no overlong forms, no surrogates, at most U+10FFFF
  if (const auto bad = utf8::find_invalid(text.begin(), text.end()); bad != text.end()) {
    counter.MoveTo(static_cast<std::size_t>(bad - text.begin()));
    FailNetwork(NetworkFault::kUnreadable, file, counter.Here(),
                "o arquivo nao esta em UTF-8 (salve a planilha como CSV UTF-8)");
  }
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  Collector collector;
  collector.counter = &counter;
  collector.only = only;
  // One byte at a time, so that each field knows the place it starts at.
  for (std::size_t i = 0; i < text.size() && !collector.Done(); ++i) {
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
  if (collector.Done()) return std::move(collector.records);
  counter.MoveTo(text.size());
  if (csv_fini(&parser, OnField, OnRecord, &collector) != 0) {
    FailNetwork(NetworkFault::kUnreadable, file, collector.start, "aspas abertas e nunca fechadas");
  }
  return std::move(collector.records);
}

}  // namespace

char SeparatorOf(std::string_view text) {
  // the blank lines before the header, which the reading leaves out
  text.remove_prefix(std::min(text.size(), text.find_first_not_of("\r\n")));
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (!quoted && (c == '\r' || c == '\n')) break;
    if (!quoted && c == ';') return ';';
  }
  return ',';
}

std::string_view TableText(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

CsvTable ReadCsvTable(const std::string& file, std::string_view text) {
  text = TableText(text);
  CsvTable table;
  table.separator = SeparatorOf(text);
  std::vector<std::vector<CsvField>> records = PlacedRecords(file, text, table.separator, {});
  std::size_t first = 0;
  while (first < records.size() && AllEmpty(records[first])) ++first;
  if (first == records.size()) {
    FailNetwork(NetworkFault::kUnreadable, file, {}, "arquivo vazio: falta o cabecalho");
  }
  table.header = std::move(records[first]);
  for (std::size_t r = first + 1; r < records.size(); ++r) {
    if (!AllEmpty(records[r])) table.rows.push_back(std::move(records[r]));
  }
  return table;
}

namespace {

// Well-formed UTF-8 (utf8::find_invalid), the ASCII at its start passed over eight bytes at a
// time.
bool IsUtf8(std::string_view text) {
  std::size_t k = 0;
  for (; k + 8 <= text.size(); k += 8) {
    std::uint64_t eight;
    std::memcpy(&eight, text.data() + k, sizeof eight);
    if ((eight & 0x8080808080808080u) != 0) break;
  }
  return utf8::find_invalid(text.begin() + static_cast<std::ptrdiff_t>(k), text.end()) ==
         text.end();
}

// What the parser's callbacks hand on: each record's fields as texts.
struct RecordSink {
  const CsvRecordHandler* each = nullptr;
  std::vector<std::string> fields;
  std::size_t used = 0;  // fields of the record under way (the strings kept for their memory)
  std::size_t record = 0;
  // A text without quotes has its records on lines of their own: where the next one starts.
  std::string_view text;
  char separator = ',';
  bool lines = false;
  std::size_t cursor = 0;

  // The line of the record just ended, when the text has no quotes: the next line that is not
  // empty, if its separators agree with the record's fields.
  CsvSpan Line() {
    if (!lines) return {};
    const std::size_t n = text.size();
    while (cursor < n && (text[cursor] == '\r' || text[cursor] == '\n')) ++cursor;
    const std::size_t begin = cursor;
    // each field between separators, with the blanks and tabs around it that the parser
    // leaves out of a field without quotes
    const auto blanks = [&] {
      while (cursor < n && (text[cursor] == ' ' || text[cursor] == '\t')) ++cursor;
    };
    for (std::size_t k = 0; k < used && lines; ++k) {
      const std::string& field = fields[k];
      blanks();
      lines = text.compare(cursor, field.size(), field) == 0;
      cursor += field.size();
      blanks();
      if (k + 1 < used) {
        lines = lines && cursor < n && text[cursor] == separator;
        ++cursor;
      } else {
        lines = lines && (cursor == n || text[cursor] == '\r' || text[cursor] == '\n');
      }
    }
    if (!lines || used == 0 || cursor == begin) {
      lines = false;  // not as expected: no more lines
      return {};
    }
    return {begin, cursor};
  }
};

void OnRecordField(void* data, std::size_t length, void* sink) {
  RecordSink& to = *static_cast<RecordSink*>(sink);
  if (to.used == to.fields.size()) to.fields.emplace_back();
  to.fields[to.used++].assign(data != nullptr ? static_cast<const char*>(data) : "", length);
}

void OnRecordEnd(int, void* sink) {
  RecordSink& to = *static_cast<RecordSink*>(sink);
  const CsvSpan line = to.Line();
  (*to.each)(to.record++, std::span<const std::string>(to.fields.data(), to.used), line);
  to.used = 0;
}

}  // namespace

void ReadCsvRecords(const std::string& file, std::string_view text, char separator,
                    const CsvRecordHandler& each) {
  const auto located = [&] {  // the place of the fault, found by the reader that counts them
    PlacedRecords(file, text, separator, {});
    FailNetwork(NetworkFault::kUnreadable, file, {}, "o arquivo nao e uma tabela CSV");
  };
  if (!IsUtf8(text)) located();
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) throw std::bad_alloc();
  const std::unique_ptr<csv_parser, void (*)(csv_parser*)> owner(&parser, csv_free);
  csv_set_delim(&parser, static_cast<unsigned char>(separator));
  RecordSink sink;
  sink.each = &each;
  sink.text = text;
  sink.separator = separator;
  sink.lines = text.find('"') == std::string_view::npos;
  if (csv_parse(&parser, text.data(), text.size(), OnRecordField, OnRecordEnd, &sink) !=
      text.size()) {
    if (csv_error(&parser) == CSV_ENOMEM || csv_error(&parser) == CSV_ETOOBIG) {
      throw std::bad_alloc();
    }
    located();
  }
  if (csv_fini(&parser, OnRecordField, OnRecordEnd, &sink) != 0) located();
}

TextPlace PlaceOfField(std::string_view text, char separator, std::size_t record,
                       std::size_t field) {
  try {
    const std::vector<std::vector<CsvField>> records = PlacedRecords("", text, separator, record);
    if (!records.empty() && field < records.front().size()) return records.front()[field].place;
  } catch (const NetworkError&) {
  }
  PlaceCounter end(text);
  end.MoveTo(text.size());
  return end.Here();
}

void AppendCsvField(std::string& out, std::string_view text, char separator) {
  bool quote = !text.empty() && (text.front() == ' ' || text.back() == ' ');
  for (std::size_t k = 0; k < text.size() && !quote; ++k) {
    const char c = text[k];
    quote = c == separator || c == '"' || c == '\r' || c == '\n';
  }
  if (!quote) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

std::string CsvFieldText(std::string_view text, char separator) {
  std::string field;
  AppendCsvField(field, text, separator);
  return field;
}
