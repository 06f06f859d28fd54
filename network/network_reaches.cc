// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_reaches.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>

#include "base/number_text.h"
#include "base/text_excerpt.h"
#include "catchment/catchment_ranges.h"
#include "catchment/entry_time.h"
#include "conduit/ditch_linings.h"
#include "conduit/reach_ranges.h"

namespace {

// Built by appending: g++ 12 warns falsely (-Wrestrict) on a literal + a temporary string in a
// hardened Release build.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += Excerpt(text);
  quoted += '"';
  return quoted;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Lowered(std::string_view view) {
  std::string text(view);
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string ColumnList() {
  std::string list;
  for (std::string_view name : kInputColumns)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

// Where each input column stands in the header, and how many of its columns are read: the
// columns with no name that end it (the ";;;" a spreadsheet adds after the last column it used)
// are left out, as long as every row leaves them empty.
struct HeaderLayout {
  std::array<int, kInputColumnCount> position;
  std::size_t named = 0;  // the header's columns up to its last named one
  std::size_t width = 0;  // the header's columns
};

// The place of field k of a record of the network's table.
TextPlace PlaceIn(const Network& network, std::size_t record, std::size_t k) {
  return PlaceOfField(network.Table(), network.separator, record, k);
}

HeaderLayout ReadHeader(const Network& network, std::span<const std::string> header) {
  const std::string& file = network.file;
  HeaderLayout layout;
  layout.position.fill(-1);
  layout.width = header.size();
  layout.named = header.size();
  while (layout.named > 1 && Trimmed(header[layout.named - 1]).empty()) --layout.named;
  for (std::size_t k = 0; k < layout.named; ++k) {
    const std::string name = Lowered(Trimmed(header[k]));
    const auto known = std::find(kInputColumns.begin(), kInputColumns.end(), name);
    if (known == kInputColumns.end()) {
      FailNetwork(NetworkFault::kColumn, file, PlaceIn(network, network.header, k),
                  (name.empty() ? "coluna sem nome no cabecalho"
                                : "coluna desconhecida " + Quoted(header[k])) +
                      " (as colunas sao " + ColumnList() + ")");
    }
    int& column = layout.position[known - kInputColumns.begin()];
    if (column >= 0) {
      FailNetwork(NetworkFault::kColumn, file, PlaceIn(network, network.header, k),
                  "coluna " + Quoted(name) + " repetida no cabecalho");
    }
    column = static_cast<int>(k);
  }
  for (int c = 0; c < kRequiredColumnCount; ++c) {
    if (layout.position[c] < 0) {
      FailNetwork(NetworkFault::kColumn, file, PlaceIn(network, network.header, 0),
                  "falta a coluna " + Quoted(kInputColumns[c]) + " no cabecalho");
    }
  }
  return layout;
}

// A row has the header's columns; those with no name after the last named one may be left
// off, and must be empty.
void CheckRowWidth(const Network& network, const HeaderLayout& layout, std::size_t record,
                   std::span<const std::string> row) {
  if (row.size() < layout.named || row.size() > layout.width) {
    FailNetwork(NetworkFault::kColumn, network.file, PlaceIn(network, record, 0),
                "a linha tem " + std::to_string(row.size()) + " campos e o cabecalho " +
                    std::to_string(row.size() < layout.named ? layout.named : layout.width));
  }
  for (std::size_t k = layout.named; k < row.size(); ++k) {
    if (!Trimmed(row[k]).empty()) {
      FailNetwork(NetworkFault::kColumn, network.file, PlaceIn(network, record, k),
                  "valor " + Quoted(row[k]) + " numa coluna sem nome no cabecalho");
    }
  }
}

// The values of one row, read and checked against their ranges.
class RowReader {
 public:
  RowReader(const Network& network, NetworkReach& reach, std::span<const std::string> row)
      : network_(network), reach_(reach), row_(row) {}

  // A field as written; a column the table leaves out reads as empty.
  struct Written {
    std::string_view text;
  };
  Written Field(InputColumn column) const {
    const int k = network_.position[static_cast<int>(column)];
    return {k >= 0 ? std::string_view(row_[static_cast<std::size_t>(k)]) : std::string_view()};
  }
  std::string_view Name(InputColumn column) const {
    return kInputColumns[static_cast<int>(column)];
  }
  bool Given(InputColumn column) const { return !Trimmed(Field(column).text).empty(); }

  [[noreturn]] void Fail(NetworkFault fault, InputColumn column, const std::string& message) {
    const int k = network_.position[static_cast<int>(column)];
    FailNetwork(fault, network_.file,
                PlaceIn(network_, reach_.record, k >= 0 ? static_cast<std::size_t>(k) : 0),
                message);
  }

  // A number, which must be given, with the table's decimal mark: the point with ",", the
  // comma with ";" (as a spreadsheet in a Portuguese locale saves it). The other mark is
  // refused, never read: in a ";" table "15.000" is a thousands separator, not 15.
  double Number(InputColumn column, std::string_view missing) {
    if (!Given(column)) Fail(NetworkFault::kBadValue, column, std::string(missing));
    const std::string_view written = Trimmed(Field(column).text);
    const bool comma = network_.decimalComma;
    const char other = comma ? '.' : ',';
    const auto expected = [&] {
      return std::string(" com o separador \"") + network_.separator + "\" o decimal e " +
             (comma ? "a virgula (0,46)" : "o ponto (0.46)") +
             " e os milhares nao se separam (15000)";
    };
    // a plain search: find calls the library for a field of a few characters
    if (std::find(written.begin(), written.end(), other) != written.end()) {
      Fail(NetworkFault::kBadValue, column,
           std::string(comma ? "ponto" : "virgula") + " em " + Quoted(Field(column).text) + " (" +
               std::string(Name(column)) + "):" + expected());
    }
    std::optional<double> value;
    if (comma && written.find(',') != std::string_view::npos) {
      std::string text(written);
      std::replace(text.begin(), text.end(), ',', '.');
      value = ParseReal(text);
    } else {
      value = ParseReal(written);
    }
    if (!value) {
      Fail(NetworkFault::kBadValue, column,
           "numero invalido " + Quoted(Field(column).text) + " em " + std::string(Name(column)) +
               ":" + expected());
    }
    return *value;
  }
  // The value of column as written, for a message.
  std::string WrittenText(InputColumn column) const { return Excerpt(Trimmed(Field(column).text)); }
  // A figure of the program's own (a bound) with the table's decimal mark.
  std::string Shown(std::string figure) const {
    if (network_.decimalComma) std::replace(figure.begin(), figure.end(), '.', ',');
    return figure;
  }
  // Refuses the value of column as outside its physical range: why, then the value as written.
  [[noreturn]] void OutOfRange(InputColumn column, const std::string& why) {
    Fail(NetworkFault::kOutOfRange, column,
         why + " (" + std::string(Name(column)) + " = " + WrittenText(column) + ")");
  }
  // Refuses the value of column as given in the likely unit instead of its own.
  [[noreturn]] void LikelyUnit(InputColumn column, const std::string& unit,
                               const std::string& why) {
    Fail(NetworkFault::kOutOfRange, column,
         std::string(Name(column)) + " = " + WrittenText(column) + " parece ser " + unit + ": " +
             why);
  }
  // A number within its physical range (possible says whether it is); refusal says the range.
  double Within(InputColumn column, std::string_view missing, bool (*possible)(double),
                std::string_view refusal) {
    const double value = Number(column, missing);
    if (!possible(value)) OutOfRange(column, std::string(refusal));
    return value;
  }
  // A number above zero.
  double Positive(InputColumn column, std::string_view missing, std::string_view what) {
    const double value = Number(column, missing);
    if (!(value > 0)) OutOfRange(column, std::string(what) + " deve ser maior que zero");
    return value;
  }
  // Refuses a length in metres longer than longest.
  [[noreturn]] void TooLong(InputColumn column, double longest, const std::string& what) {
    OutOfRange(column, what + " e em metros e passa de " + FormatFixed(longest, 0, 0) + " m");
  }

  void ReadCatchment() {
    using enum InputColumn;
    const InputColumn parts[] = {kArea, kC, kDistancia, kDeclividadePct};
    if (std::none_of(std::begin(parts), std::end(parts), [&](InputColumn c) { return Given(c); })) {
      if (Given(kDesnivel)) {
        Fail(NetworkFault::kBadValue, kDesnivel,
             "desnivel_m sem bacia: a bacia do trecho precisa de area_m2, c, distancia_m e "
             "declividade_pct");
      }
      return;
    }
    constexpr std::string_view missing =
        "valor vazio: a bacia do trecho precisa de area_m2, c, distancia_m e declividade_pct "
        "(todos vazios num trecho sem bacia)";
    CatchmentData data;
    data.area =
        Within(kArea, missing, CatchmentAreaIsPossible, "a area da bacia deve ser maior que zero");
    if (!CatchmentAreaIsPlausible(data.area)) {
      OutOfRange(kArea, "a area da bacia e em m2 e passa de " +
                            FormatFixed(kLargestCatchmentArea, 0, 0) +
                            " m2 (10000 ha), maior que um aeroporto inteiro");
    }
    data.C = Within(kC, missing, RunoffCoefficientIsPossible,
                    "o coeficiente de defluvio c vai de 0 a 1");
    data.D = Positive(kDistancia, missing, "a distancia D");
    if (!RunoffPathIsPlausible(data.D)) {
      TooLong(kDistancia, kLongestRunoffPath, "a distancia D");
    }
    data.S = Positive(kDeclividadePct, missing, "a declividade S da bacia");
    if (data.S < kFlattestCatchmentSlope) {
      OutOfRange(kDeclividadePct, "a declividade S da bacia e em % e fica abaixo de " +
                                      Shown(FormatFixed(kFlattestCatchmentSlope, 0, 2)) +
                                      " % (1 cm em 100 m)");
    }
    if (!CatchmentSlopeIsPlausible(data.S)) {
      OutOfRange(kDeclividadePct, "a declividade S da bacia e em % e passa de " +
                                      FormatFixed(kSteepestCatchmentSlope, 0, 0) + " % (45 graus)");
    }
    if (ChooseEntryTimeFormula(data.D, data.S) == EntryTimeFormula::kCalifornia) {
      data.H = Positive(kDesnivel,
                        "falta desnivel_m: a formula da California (D acima de 245 m, ou S fora "
                        "de 0.5 a 2.5 %) precisa do desnivel maximo H",
                        "o desnivel H");
      if (!(*data.H >= data.D * kFlattestCatchmentSlope / 100)) {
        OutOfRange(kDesnivel, "o desnivel H ao longo da distancia D = " + WrittenText(kDistancia) +
                                  " m fica abaixo de " +
                                  Shown(FormatFixed(kFlattestCatchmentSlope, 0, 2)) +
                                  " % dela (1 cm em 100 m)");
      }
    }
    // a number even where FAA leaves it unused, and never beyond the path it is measured along
    if (Given(kDesnivel) && !(Number(kDesnivel, missing) <= data.D)) {
      OutOfRange(kDesnivel, "o desnivel H passa da distancia D = " + WrittenText(kDistancia) +
                                " m ao longo da qual e medido");
    }
    reach_.catchment = data;
  }

  void ReadConduit() {
    using enum InputColumn;
    constexpr std::string_view missing =
        "valor vazio: o trecho precisa de comprimento_m, n, sistema e declividade_m_m";
    reach_.L = Within(kComprimento, missing, ReachLengthIsPossible,
                      "o comprimento L do trecho deve ser maior que zero");
    if (!ReachLengthIsPlausible(reach_.L)) {
      TooLong(kComprimento, kLongestReach, "o comprimento L do trecho");
    }
    reach_.n = Positive(kN, missing, "o coeficiente de Manning n");
    if (!ManningNIsPlausible(reach_.n)) {
      OutOfRange(kN, "o coeficiente de Manning n vai de " + Shown(FormatFixed(kSmoothestN, 0, 3)) +
                         " a " + Shown(FormatFixed(kRoughestN, 0, 3)) +
                         ", e o da tabela da opcao 3 de " + Shown("0.010 a 0.100"));
    }
    const std::string_view letter = Trimmed(Field(kSistema).text);
    if (letter == "G" || letter == "g") {
      reach_.section = SectionKind::kCircularGallery;
    } else if (letter == "R" || letter == "r") {
      reach_.section = SectionKind::kRectangularDitch;
    } else if (letter == "T" || letter == "t") {
      reach_.section = SectionKind::kTrapezoidalDitch;
    } else {
      Fail(NetworkFault::kBadValue, kSistema,
           "sistema desconhecido " + Quoted(Field(kSistema).text) +
               ": escreva G (galeria circular), R (vala retangular) ou T (vala trapezoidal)");
    }
    reach_.S = Positive(kDeclividadeMm, missing, "a declividade do trecho");
    if (reach_.S < kFlattestReach) {
      OutOfRange(kDeclividadeMm, "a declividade do trecho e em m/m, no minimo " +
                                     Shown(FormatFixed(kFlattestReach, 0, 4)) + " (1 cm em 100 m)");
    }
    if (!ReachSlopeIsPlausible(reach_.S)) {
      LikelyUnit(kDeclividadeMm, "%",
                 "a declividade do trecho e em m/m, no maximo " +
                     Shown(FormatFixed(kSteepestReach, 0, 1)) + " (30 %)");
    }
    ReadLiningAndSideSlope();
    switch (reach_.section) {
      case SectionKind::kCircularGallery:
        if (Given(kDimensao)) reach_.dimension = Positive(kDimensao, "", "o diametro da galeria");
        break;
      case SectionKind::kRectangularDitch:
        reach_.dimension = Positive(kDimensao, "falta dimensao_m: a base da vala retangular",
                                    "a base da vala retangular");
        break;
      case SectionKind::kTrapezoidalDitch:
        reach_.dimension = Within(
            kDimensao, "falta dimensao_m: a base menor da vala trapezoidal",
            [](double b) { return b >= 0; },
            "a base menor da vala trapezoidal nao pode ser negativa");
        break;
    }
    if (reach_.dimension && reach_.section != SectionKind::kTrapezoidalDitch &&
        !ConduitWidthIsPlausible(*reach_.dimension)) {
      OutOfRange(kDimensao, std::string(reach_.section == SectionKind::kCircularGallery
                                            ? "o diametro da galeria"
                                            : "a base da vala retangular") +
                                " e em metros, no minimo " +
                                Shown(FormatFixed(kNarrowestConduit, 0, 2)) + " m (1 cm)");
    }
    if (reach_.dimension && !ConduitDimensionIsPlausible(*reach_.dimension)) {
      LikelyUnit(
          kDimensao, *reach_.dimension >= 100 ? "mm" : "cm",
          std::string(reach_.section == SectionKind::kCircularGallery ? "o diametro da galeria"
                                                                      : "a base da vala") +
              " e em metros, no maximo " + FormatFixed(kWidestConduit, 0, 0) + " m");
    }
  }

  // A ditch's lining, by its code; a trapezoid's side slope. Neither on a section without it.
  void ReadLiningAndSideSlope() {
    using enum InputColumn;
    if (Given(kRevestimento)) {
      if (reach_.section == SectionKind::kCircularGallery) {
        Fail(NetworkFault::kBadValue, kRevestimento,
             "revestimento numa galeria: o revestimento e so das valas (R ou T)");
      }
      const std::string code = Lowered(Trimmed(Field(kRevestimento).text));
      reach_.lining = LiningOfCode(code);
      if (!reach_.lining) {
        std::string codes;
        for (const DitchLining& lining : kDitchLinings) {
          codes += (codes.empty() ? "" : ", ") + std::string(lining.code);
        }
        Fail(NetworkFault::kBadValue, kRevestimento,
             "revestimento desconhecido " + Quoted(Field(kRevestimento).text) +
                 " (os revestimentos sao " + codes + ")");
      }
    }
    if (Given(kTalude)) {
      if (reach_.section != SectionKind::kTrapezoidalDitch) {
        Fail(NetworkFault::kBadValue, kTalude,
             "talude fora de uma vala trapezoidal: o talude e so da vala T");
      }
      reach_.z = Within(kTalude, "", SideSlopeIsPossible,
                        "o talude da vala trapezoidal (horizontal por vertical) deve ser maior "
                        "que zero e no maximo " +
                            FormatFixed(kGentlestSideSlope, 0, 0));
    }
  }

 private:
  const Network& network_;
  NetworkReach& reach_;
  std::span<const std::string> row_;
};

// The reaches in turn, each after those that flow into it (Kahn's order, the table's order
// among reaches that are ready together); a cycle is named.
void OrderReaches(Network& network) {
  const int count = static_cast<int>(network.reaches.size());
  std::vector<int> upstream(count, 0);
  for (const NetworkReach& reach : network.reaches) {
    if (reach.downstream) ++upstream[*reach.downstream];
  }
  std::deque<int> ready;
  for (int r = 0; r < count; ++r) {
    if (upstream[r] == 0) ready.push_back(r);
  }
  network.order.reserve(count);
  while (!ready.empty()) {
    const int r = ready.front();
    ready.pop_front();
    network.order.push_back(r);
    if (const auto down = network.reaches[r].downstream; down && --upstream[*down] == 0) {
      ready.push_back(*down);
    }
  }
  if (static_cast<int>(network.order.size()) == count) return;
  // Every reach left waits on a cycle: follow the flow from the first of them into it.
  int r = 0;
  while (upstream[r] == 0) ++r;
  std::vector<int> seen(count, -1);
  for (int step = 0; seen[r] < 0; ++step) {
    seen[r] = step;
    r = *network.reaches[r].downstream;
  }
  // r is on the cycle: start it at its first reach in the table
  int first = r;
  for (int s = *network.reaches[r].downstream; s != r; s = *network.reaches[s].downstream) {
    first = std::min(first, s);
  }
  int length = 1;
  for (int s = *network.reaches[first].downstream; s != first; s = *network.reaches[s].downstream) {
    ++length;
  }
  // the first reaches of the cycle, and back to the first when they are all of it
  constexpr int kNamed = 5;
  std::string names = Excerpt(network.reaches[first].name);
  int s = first;
  for (int k = 1; k <= std::min(length, kNamed); ++k) {
    s = *network.reaches[s].downstream;
    names += " -> " + Excerpt(network.reaches[s].name);
  }
  if (length > kNamed) names += " -> ...";
  FailNetwork(NetworkFault::kCycle, network.file, network.PlaceOf(first, InputColumn::kJusante),
              length == 1 ? "ciclo: o trecho " + names + " corre para si mesmo"
                          : "ciclo: os " + std::to_string(length) + " trechos " + names +
                                " correm uns para os outros");
}

}  // namespace

TextPlace Network::PlaceOf(int r, InputColumn column) const {
  const int k = position[static_cast<int>(column)];
  return PlaceIn(*this, reaches[static_cast<std::size_t>(r)].record,
                 k >= 0 ? static_cast<std::size_t>(k) : 0);
}

Network ReadNetwork(const std::string& file, std::string text) {
  Network network;
  network.file = file;
  network.text = std::move(text);
  const std::string_view table = network.Table();
  network.separator = SeparatorOf(table);
  network.decimalComma = network.separator == ';';
  // Each record read as the parser gives it; the first fault is kept and raised once the whole
  // text has parsed, so that a fault of the text itself comes first, wherever it is.
  std::optional<NetworkError> fault;
  std::optional<HeaderLayout> layout;
  std::unordered_map<std::string_view, int> byName;
  std::vector<std::string> downstream;  // the jusante of each reach, as written, trimmed
  // one reach a line at most (LF, CR LF or CR): their names stay where they are while the map
  // holds them
  std::size_t lines = 1;
  for (std::size_t k = 0; k < table.size(); ++k) {
    if (table[k] == '\n' || (table[k] == '\r' && (k + 1 == table.size() || table[k + 1] != '\n'))) {
      ++lines;
    }
  }
  network.reaches.reserve(lines);
  const auto readRecord = [&](std::size_t record, std::span<const std::string> row, CsvSpan line) {
    if (std::all_of(row.begin(), row.end(), [](const std::string& f) { return f.empty(); })) {
      return;
    }
    if (!layout) {
      network.header = record;
      layout = ReadHeader(network, row);
      int present = 0;
      network.rowsAsWritten = true;
      for (int c = 0; c < kInputColumnCount; ++c) {
        network.position[c] = layout->position[c];
        network.hasColumn[c] = layout->position[c] >= 0;
        if (network.hasColumn[c]) network.rowsAsWritten &= network.position[c] == present++;
      }
      network.rowsAsWritten &= layout->width == static_cast<std::size_t>(present);
      return;
    }
    CheckRowWidth(network, *layout, record, row);
    NetworkReach& reach = network.reaches.emplace_back();
    const int r = static_cast<int>(network.reaches.size()) - 1;
    reach.record = record;
    reach.line = line;
    RowReader reader(network, reach, row);
    reach.name = Trimmed(reader.Field(InputColumn::kTrecho).text);
    if (reach.name.empty()) {
      reader.Fail(NetworkFault::kBadValue, InputColumn::kTrecho, "falta o nome do trecho");
    }
    const auto [known, added] = byName.try_emplace(reach.name, r);
    if (!added) {
      reader.Fail(NetworkFault::kDuplicateReach, InputColumn::kTrecho,
                  "trecho " + Quoted(reach.name) + " repetido: ja definido na linha " +
                      std::to_string(network.PlaceOf(known->second, InputColumn::kTrecho).line));
    }
    reader.ReadCatchment();
    reader.ReadConduit();
    downstream.emplace_back(Trimmed(reader.Field(InputColumn::kJusante).text));
  };
  ReadCsvRecords(file, table, network.separator,
                 [&](std::size_t record, std::span<const std::string> row, CsvSpan line) {
                   if (fault) return;
                   try {
                     readRecord(record, row, line);
                   } catch (const NetworkError& error) {
                     fault = error;
                   }
                 });
  if (fault) throw *fault;
  if (!layout) FailNetwork(NetworkFault::kUnreadable, file, {}, "arquivo vazio: falta o cabecalho");
  if (network.reaches.empty()) {
    FailNetwork(NetworkFault::kUnreadable, file, {}, "a tabela nao tem nenhum trecho");
  }
  for (std::size_t r = 0; r < network.reaches.size(); ++r) {
    const std::string& name = downstream[r];
    if (name.empty()) continue;
    const auto found = byName.find(name);
    if (found == byName.end()) {
      FailNetwork(NetworkFault::kUnknownDownstream, file,
                  network.PlaceOf(static_cast<int>(r), InputColumn::kJusante),
                  "jusante " + Quoted(name) + " nao e nenhum trecho da tabela");
    }
    network.reaches[r].downstream = found->second;
  }
  OrderReaches(network);
  return network;
}
