// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Option 1: the rainfall equation i = A * (t + C)^B (i in mm/h, t in hours) from the yearly
// maximum daily depths of one rain gauge, the city's rain zone and a return period.
#include "rainfall/rainfall_derivation.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rainfall/gauge_derivation.h"
#include "rainfall/rainfall_constants.h"
#include "rainfall/rainfall_fit.h"
#include "rainfall/rainfall_tables.h"
#include "title/title_screen.h"

namespace {

// Answers that name no row or column of the tables: the prompt is asked again.
constexpr const char* kBadRecordLength = "O numero de dados deve estar entre 10 e 60.";
constexpr const char* kBadZone = "A zona deve ser uma letra de A a H.";
constexpr const char* kBadReturnPeriod =
    "O tempo de recorrencia deve ser 5, 10, 15, 20, 25, 50 ou 100 anos.";

// Data for which no equation exists: the option ends without storing anything.
constexpr const char* kSeriesOutOfRange = "Valores de precipitacao fora do alcance do calculo.";
constexpr const char* kValuesOutOfRange = "Valores fora do alcance do calculo.";
constexpr const char* kIntensityNotPositive = "Intensidade nula ou negativa.";
constexpr const char* kEqualIntensities = "Intensidades de 1h e de 24h iguais.";
constexpr const char* kRatioOutOfRange = "Razao das intensidades fora dos limites do ajuste de C.";
constexpr const char* kNoEquation =
    "A equacao das chuvas nao pode ser obtida; as constantes A, B e C nao mudam.";

const char* ReasonOf(DerivationOutcome outcome) {
  switch (outcome) {
    case DerivationOutcome::kSeriesOutOfRange: return kSeriesOutOfRange;
    case DerivationOutcome::kIntensityNotPositive: return kIntensityNotPositive;
    case DerivationOutcome::kEqualIntensities: return kEqualIntensities;
    case DerivationOutcome::kRatioOutOfRange: return kRatioOutOfRange;
    default: return kValuesOutOfRange;
  }
}

// A table value that cannot be used: the file, the row and the column of the table.
std::string UnusableValue(const DataTable& table, int row, int column, EntryState state) {
  const std::string value =
      "valor da linha " + std::to_string(row) + ", coluna " + std::to_string(column) + " da tabela";
  switch (state) {
    case EntryState::kPastEndOfData: return table.name + " acaba antes do " + value + ".";
    case EntryState::kMaybeCut: return table.name + " pode estar cortado no " + value + ".";
    default: return table.name + ": o " + value + " deve ser maior que zero.";
  }
}

// The value at row and column, or the line that says why the derivation cannot use it.
struct LookedUp {
  double value = 0;
  std::string refusal;  // empty when the value is usable
};

LookedUp LookUp(const DataTable& table, int row, int column) {
  const TableEntry entry = PositiveEntry(table, row, column);
  if (entry.state == EntryState::kUsable) return {entry.value, ""};
  return {entry.value, UnusableValue(table, row, column, entry.state)};
}

// How the dialogue up to the fit ended: the derivation as far as it went, or a table value
// that it could not use.
struct DialogueEnd {
  RainfallDerivation derivation;
  std::string unusableValue;  // empty when the derivation went on to its outcome
};

DialogueEnd UnusableTableValue(std::string line) {
  DialogueEnd end;
  end.derivation.outcome = DerivationOutcome::kValuesOutOfRange;
  end.unusableValue = std::move(line);
  return end;
}

// The closing pause: three empty lines, the message, ENTER.
void PauseBeforeMenu(Console& console) {
  WriteEmptyLines(console, 3);
  WriteText(console, "Tecle ENTER para voltar ao menu...");
  ReadOneCharacter(console);
}

int ReadRecordLength(Console& console) {
  for (;;) {
    WriteText(console, "Entre com o NUMERO de dados pluviometricos fornecidos pela SERK: ");
    const int N = static_cast<std::int16_t>(ReadIntegerNumber(console));
    if (RecordLengthRow(N)) return N;
    WriteLine(console, kBadRecordLength);
  }
}

char ReadZoneLetter(Console& console) {
  for (;;) {
    WriteText(console, "Entre com a ZONA, funcao da latitude e longitude da cidade: ");
    const char letter = ReadOneCharacter(console);
    if (ZoneRow(letter)) return letter;
    WriteLine(console, kBadZone);
  }
}

int ReadReturnPeriod(Console& console) {
  for (;;) {
    WriteText(console, "Entre com o TEMPO DE RECORRENCIA adotado (5,10,15,20,25,50 ou 100 anos): ");
    const int T = static_cast<std::int16_t>(ReadIntegerNumber(console));
    if (ReturnPeriodColumn(T)) return T;
    WriteLine(console, kBadReturnPeriod);
  }
}

// On a page of its own, the number N of yearly maxima and the N values (mm).
std::vector<double> ReadRainfallSeries(Console& console) {
  ClearScreen(console);
  WriteEmptyLines(console, 2);
  const int N = ReadRecordLength(console);
  EndLine(console);
  WriteLine(console, "Entre com os valores de precipitacao, em mm:");
  std::vector<double> x(static_cast<std::size_t>(N));
  for (double& value : x) value = ReadRealNumber(console);
  return x;
}

// The mean and the standard deviation of the series (mm).
void ShowSeriesStatistics(Console& console, double mean, double s) {
  WriteValueLine(console, "O valor medio das precipitacoes e igual a ", mean, 7, 2, "mm");
  WriteValueLine(console, "O desvio padrao dos valores e igual a ", s, 6, 2, "mm");
  EndLine(console);
}

// The frequency factor K for N yearly values and the return period T, shown when usable.
LookedUp LookUpFrequencyFactor(Console& console, const DataTable& frequencyFactors, int N, int T) {
  const LookedUp K = LookUp(frequencyFactors, *RecordLengthRow(N), *ReturnPeriodColumn(T));
  if (!K.refusal.empty()) return K;
  WriteValueLine(console,
                 "Da tabela de fatores de frequencia (K) de GUMBEL, obtemos: k = ", K.value, 5, 3,
                 "");
  EndLine(console);
  return K;
}

// The one-hour table loaded, and its percentage p1 for the zone and T shown when usable.
LookedUp LookUpOneHourPercentage(Console& console, DerivationTables& tables, char zone, int T) {
  tables.oneHourPercentages =
      LoadDataTable(kOneHourPercentageFile, kOneHourPercentageRows, kOneHourPercentageColumns);
  const LookedUp p1 = LookUp(tables.oneHourPercentages, *ZoneRow(zone), *ReturnPeriodColumn(T));
  EndLine(console);
  if (!p1.refusal.empty()) return p1;
  WriteValueLine(console, "Porcentagem referente a chuva de 1h: ", p1.value, 4, 1, " %");
  return p1;
}

// The six-minute table loaded, and its percentage p6 for the zone and T shown when usable.
LookedUp LookUpSixMinutePercentage(Console& console, DerivationTables& tables, char zone, int T) {
  tables.sixMinutePercentages = LoadDataTable(kSixMinutePercentageFile, kSixMinutePercentageRows,
                                              kSixMinutePercentageColumns);
  const LookedUp p6 = LookUp(tables.sixMinutePercentages, *ZoneRow(zone), *SixMinuteColumn(T));
  if (!p6.refusal.empty()) return p6;
  WriteValueLine(console, "Porcentagem referente a chuva de 6min: ", p6.value, 4, 1, " %");
  EndLine(console);
  return p6;
}

// The three intensities (mm/h); nothing when one of them is beyond the range of the reals.
void ShowIntensities(Console& console, double i6, double i1, double i24) {
  if (!std::isfinite(i6) || !std::isfinite(i1) || !std::isfinite(i24)) return;
  WriteValueLine(console, "Intensidade para duracao de 6min: ", i6, 7, 2, "mm/h");
  WriteValueLine(console, "Intensidade para duracao de 1h: ", i1, 7, 2, "mm/h");
  WriteValueLine(console, "Intensidade para duracao de 24h: ", i24, 7, 2, "mm/h");
  EndLine(console);
}

// The fitted constants, after three empty lines.
void ShowRainfallConstants(Console& console, const RainfallConstants& abc) {
  WriteEmptyLines(console, 3);
  WriteLine(console, "A EQUACAO DAS CHUVAS tem as seguintes constantes:");
  EndLine(console);
  WriteValueLine(console, "O valor da constante A e igual a: ", abc.A, 9, 4, "");
  EndLine(console);
  WriteValueLine(console, "O valor da constante B e igual a: ", abc.B, 9, 4, "");
  EndLine(console);
  WriteValueLine(console, "O valor da constante C e igual a: ", abc.C, 9, 4, "");
}

// The dialogue up to the fit: the tables loaded at their points, the answers read, the values
// shown up to the three intensities, and A, B and C fitted, each step of the derivation taken
// as its values are shown. The derivation says whether an equation was obtained, and why not; a
// table value that cannot be used stops it before it is shown.
DialogueEnd ObtainRainfallConstants(Console& console, DerivationTables& tables) {
  tables.frequencyFactors =
      LoadDataTable(kFrequencyFactorFile, kFrequencyFactorRows, kFrequencyFactorColumns);
  DialogueEnd end;
  RainfallDerivation& derivation = end.derivation;
  GaugeRecord& gauge = derivation.gauge;
  gauge.x = ReadRainfallSeries(console);
  const int N = static_cast<int>(gauge.x.size());
  const bool seriesInRange = DeriveStatistics(derivation);
  ClearScreen(console);
  EndLine(console);
  if (!seriesInRange) return end;
  ShowSeriesStatistics(console, derivation.statistics.mean, derivation.statistics.s);

  gauge.zone = ReadZoneLetter(console);
  WriteEmptyLines(console, 2);
  gauge.T = ReadReturnPeriod(console);
  EndLine(console);

  TableValues& table = derivation.table;
  const LookedUp K = LookUpFrequencyFactor(console, tables.frequencyFactors, N, gauge.T);
  if (!K.refusal.empty()) return UnusableTableValue(K.refusal);
  table.K = K.value;
  if (!DeriveDepth(derivation)) return end;  // values out of range
  WriteValueLine(console, "Precipitacao maxima provavel = ", derivation.Pmax, 7, 2, "mm/24h");

  const LookedUp p1 = LookUpOneHourPercentage(console, tables, gauge.zone, gauge.T);
  if (!p1.refusal.empty()) return UnusableTableValue(p1.refusal);
  table.p1 = p1.value;
  const LookedUp p6 = LookUpSixMinutePercentage(console, tables, gauge.zone, gauge.T);
  if (!p6.refusal.empty()) return UnusableTableValue(p6.refusal);
  table.p6 = p6.value;
  DeriveEquation(derivation);
  ShowIntensities(console, derivation.i6, derivation.i1, derivation.i24);
  return end;
}

}  // namespace

// Every way back to the menu closes the tables once, in the order they were loaded, after abc is
// stored and before the closing pause.
void DeriveRainfallEquation(Console& console, RainfallLog& log) {
  ShowTitleScreen(console);
  DerivationTables tables;
  const DialogueEnd end = ObtainRainfallConstants(console, tables);
  const RainfallDerivation& derivation = end.derivation;
  if (derivation.outcome != DerivationOutcome::kDerived) {
    // no equation: why, and the constants file left as it is
    WriteLine(console, end.unusableValue.empty() ? std::string(ReasonOf(derivation.outcome))
                                                 : end.unusableValue);
    WriteLine(console, kNoEquation);
  } else {
    ShowRainfallConstants(console, derivation.fit.constants);
    StoreRainfallConstants(derivation.fit.constants);
  }
  tables.Close();
  if (derivation.outcome == DerivationOutcome::kDerived) log.RainfallEquationDerived(derivation);
  PauseBeforeMenu(console);
}

void DeriveRainfallEquation(Console& console) {
  RainfallLog nothing;
  DeriveRainfallEquation(console, nothing);
}
