// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_reaches.h"

#include <algorithm>
#include <deque>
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

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return std::string(text);
}

std::string Lowered(std::string text) {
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
};

HeaderLayout ReadHeader(const std::string& file, const CsvTable& table) {
  HeaderLayout layout;
  layout.position.fill(-1);
  layout.named = table.header.size();
  while (layout.named > 1 && Trimmed(table.header[layout.named - 1].text).empty()) --layout.named;
  for (std::size_t k = 0; k < layout.named; ++k) {
    const CsvField& field = table.header[k];
    const std::string name = Lowered(Trimmed(field.text));
    const auto known = std::find(kInputColumns.begin(), kInputColumns.end(), name);
    if (known == kInputColumns.end()) {
      FailNetwork(NetworkFault::kColumn, file, field.place,
                  (name.empty() ? "coluna sem nome no cabecalho"
                                : "coluna desconhecida " + Quoted(field.text)) +
                      " (as colunas sao " + ColumnList() + ")");
    }
    int& column = layout.position[known - kInputColumns.begin()];
    if (column >= 0) {
      FailNetwork(NetworkFault::kColumn, file, field.place,
                  "coluna " + Quoted(name) + " repetida no cabecalho");
    }
    column = static_cast<int>(k);
  }
  for (int c = 0; c < kRequiredColumnCount; ++c) {
    if (layout.position[c] < 0) {
      FailNetwork(NetworkFault::kColumn, file, table.header.front().place,
                  "falta a coluna " + Quoted(kInputColumns[c]) + " no cabecalho");
    }
  }
  return layout;
}

// A row has the header's columns; those with no name after the last named one may be left
// off, and must be empty.
void CheckRowWidth(const std::string& file, const CsvTable& table, const HeaderLayout& layout,
                   const std::vector<CsvField>& row) {
  if (row.size() < layout.named || row.size() > table.header.size()) {
    FailNetwork(NetworkFault::kColumn, file, row.front().place,
                "a linha tem " + std::to_string(row.size()) + " campos e o cabecalho " +
                    std::to_string(row.size() < layout.named ? layout.named : table.header.size()));
  }
  for (std::size_t k = layout.named; k < row.size(); ++k) {
    if (!Trimmed(row[k].text).empty()) {
      FailNetwork(NetworkFault::kColumn, file, row[k].place,
                  "valor " + Quoted(row[k].text) + " numa coluna sem nome no cabecalho");
    }
  }
}

// The values of one row, read and checked against their ranges.
class RowReader {
 public:
  RowReader(Network& network, NetworkReach& reach) : network_(network), reach_(reach) {}

  const CsvField& Field(InputColumn column) const {
    return reach_.fields[static_cast<int>(column)];
  }
  std::string_view Name(InputColumn column) const {
    return kInputColumns[static_cast<int>(column)];
  }
  bool Given(InputColumn column) const { return !Trimmed(Field(column).text).empty(); }

  [[noreturn]] void Fail(NetworkFault fault, InputColumn column, const std::string& message) {
    FailNetwork(fault, network_.file, Field(column).place, message);
  }

  // A number, which must be given, with the table's decimal mark: the point with ",", the
  // comma with ";" (as a spreadsheet in a Portuguese locale saves it). The other mark is
  // refused, never read: in a ";" table "15.000" is a thousands separator, not 15.
  double Number(InputColumn column, const std::string& missing) {
    if (!Given(column)) Fail(NetworkFault::kBadValue, column, missing);
    std::string text = Trimmed(Field(column).text);
    const bool comma = network_.decimalComma;
    const char other = comma ? '.' : ',';
    const std::string expected =
        std::string(" com o separador \"") + network_.separator + "\" o decimal e " +
        (comma ? "a virgula (0,46)" : "o ponto (0.46)") + " e os milhares nao se separam (15000)";
    if (text.find(other) != std::string::npos) {
      Fail(NetworkFault::kBadValue, column,
           std::string(comma ? "ponto" : "virgula") + " em " + Quoted(Field(column).text) + " (" +
               std::string(Name(column)) + "):" + expected);
    }
    if (comma) std::replace(text.begin(), text.end(), ',', '.');
    const std::optional<double> value = ParseReal(text);
    if (!value) {
      Fail(NetworkFault::kBadValue, column,
           "numero invalido " + Quoted(Field(column).text) + " em " + std::string(Name(column)) +
               ":" + expected);
    }
    return *value;
  }
  // The value of column as written, for a message.
  std::string Written(InputColumn column) const { return Excerpt(Trimmed(Field(column).text)); }
  // A figure of the program's own (a bound) with the table's decimal mark.
  std::string Shown(std::string figure) const {
    if (network_.decimalComma) std::replace(figure.begin(), figure.end(), '.', ',');
    return figure;
  }
  // Refuses the value of column as outside its physical range: why, then the value as written.
  [[noreturn]] void OutOfRange(InputColumn column, const std::string& why) {
    Fail(NetworkFault::kOutOfRange, column,
         why + " (" + std::string(Name(column)) + " = " + Written(column) + ")");
  }
  // Refuses the value of column as given in the likely unit instead of its own.
  [[noreturn]] void LikelyUnit(InputColumn column, const std::string& unit,
                               const std::string& why) {
    Fail(NetworkFault::kOutOfRange, column,
         std::string(Name(column)) + " = " + Written(column) + " parece ser " + unit + ": " + why);
  }
  // A number within its physical range (possible says whether it is); refusal says the range.
  double Within(InputColumn column, const std::string& missing, bool (*possible)(double),
                const std::string& refusal) {
    const double value = Number(column, missing);
    if (!possible(value)) OutOfRange(column, refusal);
    return value;
  }
  // A number above zero.
  double Positive(InputColumn column, const std::string& missing, const std::string& what) {
    return Within(
        column, missing, [](double x) { return x > 0; }, what + " deve ser maior que zero");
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
    const std::string missing =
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
        OutOfRange(kDesnivel, "o desnivel H ao longo da distancia D = " + Written(kDistancia) +
                                  " m fica abaixo de " +
                                  Shown(FormatFixed(kFlattestCatchmentSlope, 0, 2)) +
                                  " % dela (1 cm em 100 m)");
      }
    }
    // a number even where FAA leaves it unused, and never beyond the path it is measured along
    if (Given(kDesnivel) && !(Number(kDesnivel, missing) <= data.D)) {
      OutOfRange(kDesnivel, "o desnivel H passa da distancia D = " + Written(kDistancia) +
                                " m ao longo da qual e medido");
    }
    reach_.catchment = data;
  }

  void ReadConduit() {
    using enum InputColumn;
    const std::string missing = "valor vazio: o trecho precisa de " +
                                std::string(Name(kComprimento)) + ", n, sistema e " +
                                std::string(Name(kDeclividadeMm));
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
    const std::string letter = Trimmed(Field(kSistema).text);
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
    if (!ReachSlopeIsBuildable(reach_.S)) {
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
        !ConduitIsWideEnough(*reach_.dimension)) {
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
  Network& network_;
  NetworkReach& reach_;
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
  FailNetwork(NetworkFault::kCycle, network.file,
              network.reaches[first].fields[static_cast<int>(InputColumn::kJusante)].place,
              length == 1 ? "ciclo: o trecho " + names + " corre para si mesmo"
                          : "ciclo: os " + std::to_string(length) + " trechos " + names +
                                " correm uns para os outros");
}

}  // namespace

Network ReadNetwork(const std::string& file, CsvTable table) {
  Network network;
  network.file = file;
  network.separator = table.separator;
  network.decimalComma = table.separator == ';';
  const HeaderLayout layout = ReadHeader(file, table);
  for (int c = 0; c < kInputColumnCount; ++c) network.hasColumn[c] = layout.position[c] >= 0;
  if (table.rows.empty()) {
    FailNetwork(NetworkFault::kUnreadable, file, {}, "a tabela nao tem nenhum trecho");
  }
  std::unordered_map<std::string, int> byName;
  byName.reserve(table.rows.size());
  network.reaches.reserve(table.rows.size());
  for (std::vector<CsvField>& row : table.rows) {
    CheckRowWidth(file, table, layout, row);
    NetworkReach& reach = network.reaches.emplace_back();
    for (int c = 0; c < kInputColumnCount; ++c) {
      // a column the table leaves out reads as empty, at the row's start
      reach.fields[c] = layout.position[c] >= 0 ? std::move(row[layout.position[c]])
                                                : CsvField{"", row.front().place};
    }
    std::vector<CsvField>().swap(row);
    RowReader reader(network, reach);
    reach.name = Trimmed(reader.Field(InputColumn::kTrecho).text);
    if (reach.name.empty()) {
      reader.Fail(NetworkFault::kBadValue, InputColumn::kTrecho, "falta o nome do trecho");
    }
    const auto [known, added] =
        byName.try_emplace(reach.name, static_cast<int>(network.reaches.size()) - 1);
    if (!added) {
      reader.Fail(NetworkFault::kDuplicateReach, InputColumn::kTrecho,
                  "trecho " + Quoted(reach.name) + " repetido: ja definido na linha " +
                      std::to_string(network.reaches[known->second].fields[0].place.line));
    }
    reader.ReadCatchment();
    reader.ReadConduit();
  }
  for (NetworkReach& reach : network.reaches) {
    const CsvField& field = reach.fields[static_cast<int>(InputColumn::kJusante)];
    const std::string name = Trimmed(field.text);
    if (name.empty()) continue;
    const auto found = byName.find(name);
    if (found == byName.end()) {
      FailNetwork(NetworkFault::kUnknownDownstream, file, field.place,
                  "jusante " + Quoted(name) + " nao e nenhum trecho da tabela");
    }
    reach.downstream = found->second;
  }
  OrderReaches(network);
  return network;
}
