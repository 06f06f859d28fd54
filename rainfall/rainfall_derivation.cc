// Option 1: the rainfall equation i = A * (t + C)^B (i in mm/h, t in hours) from the yearly
// maximum daily depths of one rain gauge, the city's rain zone and a return period.
#include "rainfall/rainfall_derivation.h"

#include <cmath>
#include <cstdint>

#include "rainfall/rainfall_constants.h"
#include "rainfall/rainfall_fit.h"
#include "rainfall/rainfall_tables.h"
#include "shell/title_screen.h"

namespace {

constexpr int kMaxSeries = 60;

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

const char* FitFailure(EquationFit outcome) {
  switch (outcome) {
    case EquationFit::kIntensityNotPositive: return kIntensityNotPositive;
    case EquationFit::kEqualIntensities: return kEqualIntensities;
    case EquationFit::kRatioOutOfRange: return kRatioOutOfRange;
    default: return kValuesOutOfRange;
  }
}

// The closing pause: three empty lines, the message, ENTER.
void PauseBeforeMenu(Console& console) {
  EndLine(console);
  EndLine(console);
  EndLine(console);
  WriteText(console, "Tecle ENTER para voltar ao menu...");
  ReadOneCharacter(console);
}

// Says why no equation is obtained and waits for ENTER; the constants file is not touched.
void GiveUpDerivation(Console& console, const char* reason) {
  WriteLine(console, reason);
  WriteLine(console, kNoEquation);
  PauseBeforeMenu(console);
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
    WriteText(console,
              "Entre com o TEMPO DE RECORRENCIA adotado (5,10,15,20,25,50 ou 100 anos): ");
    const int T = static_cast<std::int16_t>(ReadIntegerNumber(console));
    if (ReturnPeriodColumn(T)) return T;
    WriteLine(console, kBadReturnPeriod);
  }
}

}  // namespace

void DeriveRainfallEquation(Console& console) {
  ShowTitleScreen(console);
  DataTable gumbel = LoadDataTable(kFrequencyFactorFile, kFrequencyFactorRows,
                                   kFrequencyFactorColumns);
  ClearScreen(console);
  EndLine(console);
  EndLine(console);

  const int N = ReadRecordLength(console);
  EndLine(console);
  WriteLine(console, "Entre com os valores de precipitacao, em mm:");
  double x[kMaxSeries];
  for (int k = 0; k < N; ++k) x[k] = ReadRealNumber(console);
  const double mean = ComputeMean(x, N);
  const double s = ComputeStandardDeviation(x, N, mean);

  ClearScreen(console);
  EndLine(console);
  if (!std::isfinite(mean) || !std::isfinite(s)) {
    GiveUpDerivation(console, kSeriesOutOfRange);
    CloseDataTable(gumbel);
    return;
  }
  WriteValueLine(console, "O valor medio das precipitacoes e igual a ", mean, 7, 2, "mm");
  WriteValueLine(console, "O desvio padrao dos valores e igual a ", s, 6, 2, "mm");
  EndLine(console);

  const char zone = ReadZoneLetter(console);
  EndLine(console);
  EndLine(console);
  const int T = ReadReturnPeriod(console);
  EndLine(console);
  const int column = *ReturnPeriodColumn(T);

  const double K = gumbel.At(*RecordLengthRow(N), column);
  WriteValueLine(console, "Da tabela de fatores de frequencia (K) de GUMBEL, obtemos: k = ", K, 5,
                 3, "");
  EndLine(console);
  const double Pmax = ComputeProbableMaximumPrecipitation(K, s, mean);
  if (!std::isfinite(Pmax)) {
    GiveUpDerivation(console, kValuesOutOfRange);
    CloseDataTable(gumbel);
    return;
  }
  WriteValueLine(console, "Precipitacao maxima provavel = ", Pmax, 7, 2, "mm/24h");

  DataTable oneHour = LoadDataTable(kOneHourPercentageFile, kOneHourPercentageRows,
                                    kOneHourPercentageColumns);
  const int row = *ZoneRow(zone);
  const double p1 = oneHour.At(row, column);
  EndLine(console);
  WriteValueLine(console, "Porcentagem referente a chuva de 1h: ", p1, 4, 1, " %");

  DataTable sixMinutes = LoadDataTable(kSixMinutePercentageFile, kSixMinutePercentageRows,
                                       kSixMinutePercentageColumns);
  const double p6 = sixMinutes.At(row, *SixMinuteColumn(T));
  WriteValueLine(console, "Porcentagem referente a chuva de 6min: ", p6, 4, 1, " %");
  EndLine(console);

  const double i6 = ComputeSixMinuteIntensity(Pmax, p6);
  const double i1 = ComputeOneHourIntensity(Pmax, p1);
  const double i24 = ComputeDailyIntensity(Pmax);
  const RainfallEquationFit fit = FitRainfallEquation(i6, i1, i24);
  if (std::isfinite(i6) && std::isfinite(i1) && std::isfinite(i24)) {
    WriteValueLine(console, "Intensidade para duracao de 6min: ", i6, 7, 2, "mm/h");
    WriteValueLine(console, "Intensidade para duracao de 1h: ", i1, 7, 2, "mm/h");
    WriteValueLine(console, "Intensidade para duracao de 24h: ", i24, 7, 2, "mm/h");
    EndLine(console);
  }
  if (fit.outcome != EquationFit::kFitted) {
    GiveUpDerivation(console, FitFailure(fit.outcome));
    CloseDataTable(gumbel);
    CloseDataTable(oneHour);
    CloseDataTable(sixMinutes);
    return;
  }
  EndLine(console);

  const RainfallConstants& abc = fit.constants;
  EndLine(console);
  EndLine(console);
  WriteLine(console, "A EQUACAO DAS CHUVAS tem as seguintes constantes:");
  EndLine(console);
  WriteValueLine(console, "O valor da constante A e igual a: ", abc.A, 9, 4, "");
  EndLine(console);
  WriteValueLine(console, "O valor da constante B e igual a: ", abc.B, 9, 4, "");
  EndLine(console);
  WriteValueLine(console, "O valor da constante C e igual a: ", abc.C, 9, 4, "");

  StoreRainfallConstants(abc);
  CloseDataTable(gumbel);
  CloseDataTable(oneHour);
  CloseDataTable(sixMinutes);
  PauseBeforeMenu(console);
}
