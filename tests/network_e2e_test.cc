// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// drenagem --rede as a user meets it: a line of five reaches with two branches sized in one
// command, each figure the same as options 2 and 3 print when the same values are typed at
// their screens; the same table written by a spreadsheet in a Portuguese locale; a reach that
// fails a design check; and each fault with its line on standard error and its status.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "network/csv_table.h"
#include "network/network_reaches.h"
#include "network/network_sizing.h"
#include "network/pipe_catalog.h"
#include "network/reach_checks.h"
#include "tests/menu_answers.h"
#include "tests/program_runner.h"
#include "tests/sized_table.h"

namespace {

using ::testing::HasSubstr;

// A = 60, B = -0.8, C = 0.2 as abc holds them: the constants of the catchment worked example.
const std::string kAbc = "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";
const RainfallConstants kConstants{60, -0.8, 0.2};

// The main line T1 -> T3 -> T5 with the branches T2 (into T3) and T4 (into T5): FAA and
// California catchments, every section, automatic galleries and a given diameter, and a reach
// without a catchment of its own.
const std::string kLine =
    "trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n,sistema,"
    "declividade_m_m,dimensao_m\n"
    "T1,T3,50000,0.9,200,1,,100,0.013,G,0.005,\n"
    "T2,T3,20000,0.5,300,1.5,4,120,0.015,R,0.004,0.8\n"
    "T3,T5,30000,0.8,150,2,,150,0.013,G,0.005,\n"
    "T4,T5,40000,0.3,400,3,8,200,0.016,T,0.003,0.6\n"
    "T5,,,,,,,180,0.013,G,0.006,1.5\n";

// The header of kLine.
const std::string kHeader =
    "trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n,sistema,"
    "declividade_m_m,dimensao_m\n";

// The same table as a spreadsheet in a Portuguese locale saves it: a byte order mark, ";",
// decimal commas, CRLF, the header in capitals and in another order, a name in quotes, and
// the empty columns with no name that it adds after the last one used (";;").
const std::string kLineSpreadsheet =
    "\xEF\xBB\xBFTRECHO;Jusante;Sistema;Comprimento_m;N;Declividade_m_m;Dimensao_m;Area_m2;C;"
    "Distancia_m;Declividade_pct;Desnivel_m;;\r\n"
    "\"T1\";T3;G;100;0,013;0,005;;50000;0,9;200;1;;;\r\n"
    "T2;T3;R;120;0,015;0,004;0,8;20000;0,5;300;1,5;4;;\r\n"
    "T3;T5;G;150;0,013;0,005;;30000;0,8;150;2;;;\r\n"
    "T4;T5;T;200;0,016;0,003;0,6;40000;0,3;400;3;8;;\r\n"
    "T5;;G;180;0,013;0,006;1,5;;;;;;;\r\n";

// What a run of --rede gave: its status, standard output and standard error apart.
struct NetworkRun {
  int status = -1;
  std::string out;
  std::string err;
};

// table and abc: their texts, or "" for no such file.
NetworkRun RunNetworkTable(const std::string& table, const std::string& abc = kAbc,
                           const std::map<std::string, std::string>& files = {}) {
  ScratchFolder folder(false);
  if (!table.empty()) folder.Write("rede.csv", table);
  if (!abc.empty()) folder.Write("abc", abc);
  for (const auto& [name, content] : files) folder.Write(name, content);
  const ProgramRun run = RunProgram("", folder, 60, {"sh", "-c", "exec \"$0\" \"$@\" 2>erros"},
                                    {"--rede", "rede.csv"});
  return {run.status, run.output, folder.Read("erros")};
}

// The figure printed right after label on the screens (the last time it is printed).
std::string FigureAfter(const std::string& screens, const std::string& label) {
  const std::size_t at = screens.rfind(label);
  if (at == std::string::npos) return "(no \"" + label + "\" on the screens)";
  std::size_t i = at + label.size();
  while (i < screens.size() && screens[i] == ' ') ++i;
  std::string figure;
  while (i < screens.size() && (std::isdigit(static_cast<unsigned char>(screens[i])) ||
                                screens[i] == '.' || screens[i] == '-')) {
    figure += screens[i++];
  }
  return figure;
}

// A double typed so that it reads back as the same double.
std::string Exactly(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// Runs the program's menu with the answers in a folder holding abc; its screens.
std::string Screens(const std::string& answers) {
  ScratchFolder folder;
  folder.Write("abc", kAbc);
  const ProgramRun run = RunProgram(answers + Quit(), folder);
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

// The labels of the values each section's screens show, and its answers after the letter.
struct SectionScreens {
  std::string letter;
  std::string velocity, depth, te;
  std::string fillOrHeight;  // the gallery's fill, the ditches' height
};
const std::map<std::string, SectionScreens> kSectionScreens = {
    {"G",
     {"G",
      "O valor da velocidade eh: V= ", "A LAMINA DAGUA vale: ", "Te= ", "O enchimento vale: "}},
    {"R",
     {"R", "O valor da velocidade eh : V = ", "A altura da LAMINA DAGUA vale ",
      "O valor de te vale ", "a altura da vala sera: "}},
    {"T",
     {"T", "O valor da velocidade eh: V = ", "A altura da LAMINA DAGUA vale: h = ",
      "O valor de Te vale: ", "a altura da vala sera: "}},
};

// Every figure of the sized table is the one the screens print: each catchment typed at option
// 2, each reach typed at option 3 with its contributions (the catchment's flow, intensity and
// time, and each upstream reach's flow at its end, its intensity and time there, typed in
// full), its length, n, section, slope and the dimension the table adopted.
TEST(NetworkTable, EveryFigureIsWhatOptionsTwoAndThreePrint) {
  const NetworkRun run = RunNetworkTable(kLine);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto rows = RowsOf(run.out);
  ASSERT_EQ(rows.size(), 5u);
  // in the table's order, though T4 is sized before T3
  std::vector<std::string> order;
  for (const auto& row : rows) order.push_back(row.at("trecho"));
  EXPECT_EQ(order, (std::vector<std::string>{"T1", "T2", "T3", "T4", "T5"}));

  // the contributions each reach receives, in full, as the program computes them
  const Network network = ReadNetwork("rede.csv", std::string(kLine));
  const std::vector<double> catalog(std::begin(kStandardDiameters), std::end(kStandardDiameters));
  const std::vector<SizedReach> sized = SizeNetwork(network, kConstants, catalog, DefaultCriteria(),
                                                    NetworkChecks(DefaultCriteria()));

  for (const auto& row : rows) {
    SCOPED_TRACE(row.at("trecho"));
    if (!row.at("area_m2").empty()) {
      const bool california = !row.at("desnivel_m").empty();
      const std::string option2 =
          Screens(MenuChoice(Option::kCatchment) + "2\n" + row.at("distancia_m") + "\n" +
                  row.at("declividade_pct") + "\n" + row.at("c") + "\n" +
                  (california ? row.at("desnivel_m") + "\n" : "") + row.at("area_m2") + "\nN\n");
      EXPECT_EQ(row.at("vazao_bacia_l_s"), FigureAfter(option2, "VAZAO da bacia: Q = "));
      EXPECT_EQ(row.at("intensidade_bacia_mm_h"),
                FigureAfter(option2, "INTENSIDADE da chuva: I = "));
      EXPECT_EQ(row.at("tempo_entrada_min"),
                FigureAfter(option2, "TEMPO DE ENTRADA no sistema de drenagem: Ti = "));
    }
    int r = 0;
    while (network.reaches[r].name != row.at("trecho")) ++r;
    std::string answers = MenuChoice(Option::kConduit) + "2\nN\n" +
                          std::to_string(sized[r].contributions.size()) + "\n";
    for (const Contribution& c : sized[r].contributions) {
      answers += Exactly(c.Q) + "\n" + Exactly(c.I) + "\n" + Exactly(c.t) + "\n";
    }
    const SectionScreens& section = kSectionScreens.at(row.at("sistema"));
    answers += "\n" + row.at("comprimento_m") + "\n\n" + row.at("n") + "\n" + section.letter + "\n";
    if (section.letter == "G") {
      answers += row.at("declividade_m_m") + "\n" + row.at("dimensao_adotada_m") + "\n";
    } else {
      answers += row.at("dimensao_m") + "\n" + row.at("declividade_m_m") + "\n";
    }
    answers += "\n\n\nN\nN\n\n";
    const std::string option3 = Screens(answers);
    EXPECT_EQ(row.at("tempo_montante_min"), FigureAfter(option3, "O maior tempo do sistema vale "));
    EXPECT_EQ(row.at("vazao_projeto_m3_s"), FigureAfter(option3, "A vazao de ajuste vale: "));
    EXPECT_EQ(row.at("velocidade_m_s"), FigureAfter(option3, section.velocity));
    EXPECT_EQ(row.at("lamina_m"), FigureAfter(option3, section.depth));
    EXPECT_EQ(row.at(section.letter == "G" ? "enchimento_pct" : "altura_vala_m"),
              FigureAfter(option3, section.fillOrHeight));
    EXPECT_EQ(row.at("te_min"), FigureAfter(option3, section.te));
    EXPECT_EQ(row.at("tc_min"),
              FigureAfter(option3, "Tempo de concentracao no final do trecho simples: tc ="));
    EXPECT_EQ(row.at("intensidade_jusante_mm_h"),
              FigureAfter(option3, "Intensidade no final do trecho simples: i = "));
    EXPECT_EQ(row.at("verificacoes"), "");
  }
}

// The critical contribution and the intensity at the upstream end are those of the catchment
// or of the upstream reach with the largest time; an automatic gallery is never narrower than
// one upstream. Figures from the run above (T3 receives T1 at 9.900 min and T2 at 9.763 min
// over its own 9.508 min; T5 receives T3 at 10.749 min and T4 at 11.488 min).
TEST(NetworkTable, CriticalContributionAndGalleriesThatNeverNarrow) {
  const NetworkRun run = RunNetworkTable(kLine);
  ASSERT_EQ(run.status, 0) << run.err;
  std::map<std::string, std::map<std::string, std::string>> byName;
  for (const auto& row : RowsOf(run.out)) byName[row.at("trecho")] = row;
  EXPECT_EQ(byName["T1"]["contribuicao_critica"], "bacia");
  EXPECT_EQ(byName["T3"]["contribuicao_critica"], "T1");
  EXPECT_EQ(byName["T3"]["tempo_montante_min"], byName["T1"]["tc_min"]);
  EXPECT_EQ(byName["T3"]["intensidade_montante_mm_h"], byName["T1"]["intensidade_jusante_mm_h"]);
  EXPECT_EQ(byName["T5"]["contribuicao_critica"], "T4");
  EXPECT_EQ(byName["T5"]["intensidade_montante_mm_h"], byName["T4"]["intensidade_jusante_mm_h"]);
  // T1: Dmin 0.995 m (python3 with mpmath) gives 1.00 from the catalog; T3, Dmin 1.22 m for
  // 2.95 m3/s, gives 1.50 (not 1.20); T5 keeps its 1.5 m.
  EXPECT_EQ(byName["T1"]["dimensao_adotada_m"], "1.000");
  EXPECT_EQ(byName["T3"]["dimensao_adotada_m"], "1.500");
  EXPECT_EQ(byName["T5"]["dimensao_adotada_m"], "1.500");
}

// The table as a Portuguese spreadsheet writes it gives the same figures, written back with
// its separator and decimal comma; the input columns come back in the usual order, the empty
// columns with no name left out.
TEST(NetworkTable, SemicolonsAndDecimalCommasGiveTheSameFigures) {
  const NetworkRun plain = RunNetworkTable(kLine);
  const NetworkRun spreadsheet = RunNetworkTable(kLineSpreadsheet);
  ASSERT_EQ(plain.status, 0) << plain.err;
  ASSERT_EQ(spreadsheet.status, 0) << spreadsheet.err;
  std::string expected;
  for (char c : plain.out) expected += c == ',' ? ';' : c == '.' ? ',' : c;
  EXPECT_EQ(spreadsheet.out, expected);
}

// One decimal mark per table: a cell with the other one is refused where it stands, never read
// as another number (a thousands separator in a ";" table read as a decimal point made 15.000
// m2 a catchment of 15 m2). Columns counted by hand.
TEST(NetworkTable, EachNumberHasTheDecimalMarkOfItsTable) {
  const std::string header =
      "trecho;jusante;area_m2;c;distancia_m;declividade_pct;desnivel_m;comprimento_m;n;sistema;"
      "declividade_m_m;dimensao_m\n";
  const std::string commas =
      " com o separador \";\" o decimal e a virgula (0,46) e os milhares nao se separam (15000)";
  const std::string points =
      " com o separador \",\" o decimal e o ponto (0.46) e os milhares nao se separam (15000)";
  const struct {
    std::string table;
    std::string line;
  } cases[] = {
      {header + "T1;;15.000;0,9;200;1;;100;0,013;G;0,005;\n",
       "rede.csv:2:5: ponto em \"15.000\" (area_m2):" + commas},
      {header + "T1;;50000;0.46;200;1;;100;0,013;G;0,005;\n",
       "rede.csv:2:11: ponto em \"0.46\" (c):" + commas},
      {header + "T1;;1.234,5;0,9;200;1;;100;0,013;G;0,005;\n",
       "rede.csv:2:5: ponto em \"1.234,5\" (area_m2):" + commas},
      {header + "T1;;50000;0,9;200;1;;100;0,013;G;0,005;0,6,5\n",
       "rede.csv:2:40: numero invalido \"0,6,5\" em dimensao_m:" + commas},
      {kHeader + "T1,,50000,0.9,200,1,,100,\"1,5\",G,0.005,\n",
       "rede.csv:2:26: virgula em \"1,5\" (n):" + points},
      {kHeader + "T1,,50000,0.9,200,1,,1OO,0.013,G,0.005,\n",
       "rede.csv:2:22: numero invalido \"1OO\" em comprimento_m:" + points},
  };
  for (const auto& cell : cases) {
    SCOPED_TRACE(cell.table);
    const NetworkRun run = RunNetworkTable(cell.table);
    EXPECT_EQ(run.status, 13);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, cell.line + "\n");
  }
}

// Values that no engineer means are refused as out of range, each naming its column and the
// likely mistake: a slope in %, a dimension in mm or cm, a fill limit as a fraction, figures
// past the bounds of a catchment or a reach (1e300, the smallest double), a reach without flow.
// Columns counted by hand.
TEST(NetworkTable, ValuesThatCannotBeMeantAreRefusedWithTheLikelyMistake) {
  const std::string row = "T1,,50000,0.9,200,1,,100,0.013,G,0.005,\n";
  const struct {
    std::string row;
    std::string line;
    std::map<std::string, std::string> files = {};
    int status = 18;
  } cases[] = {
      {"T1,,50000,0.9,200,1,,100,0.013,G,0.5,\n",
       "rede.csv:2:34: declividade_m_m = 0.5 parece ser %: a declividade do trecho e em m/m, no "
       "maximo 0.3 (30 %)"},
      {"T1,,50000,0.9,200,1,,100,0.013,G,0.005,1200\n",
       "rede.csv:2:40: dimensao_m = 1200 parece ser mm: o diametro da galeria e em metros, no "
       "maximo 10 m"},
      {"T1,,50000,0.9,200,1,,100,0.013,R,0.005,50\n",
       "rede.csv:2:40: dimensao_m = 50 parece ser cm: a base da vala e em metros, no maximo 10 m"},
      {row,
       "DIAMETROS.TXT:1:5: 600 parece ser mm: o diametro e em metros, no maximo 10 m",
       {{"DIAMETROS.TXT", "0.3 600\n"}}},
      {row,
       "drenagem: CRITERIOS.toml, linha 2, coluna 21: \"galeria.enchimento_maximo\" e em % do "
       "diametro: um valor ate 1 parece ser uma fracao (escreva 85 para 85 %, nao 0.85).",
       {{"CRITERIOS.toml", "[galeria]\nenchimento_maximo = 0.8\n"}},
       211},
      {"T1,,1e300,0.9,200,1,,100,0.013,G,0.005,\n",
       "rede.csv:2:5: a area da bacia e em m2 e passa de 100000000 m2 (10000 ha), maior que um "
       "aeroporto inteiro (area_m2 = 1e300)"},
      {"T1,,50000,0.9,20000,1,30,100,0.013,G,0.005,\n",
       "rede.csv:2:15: a distancia D e em metros e passa de 10000 m (distancia_m = 20000)"},
      {"T1,,50000,0.9,200,300,,100,0.013,G,0.005,\n",
       "rede.csv:2:19: a declividade S da bacia e em % e passa de 100 % (45 graus) "
       "(declividade_pct = 300)"},
      {"T1,,50000,0.9,300,1,1e300,100,0.013,G,0.005,\n",
       "rede.csv:2:21: o desnivel H passa da distancia D = 300 m ao longo da qual e medido "
       "(desnivel_m = 1e300)"},
      {"T1,,50000,0.9,200,1,,1e300,0.013,G,0.005,\n",
       "rede.csv:2:22: o comprimento L do trecho e em metros e passa de 10000 m (comprimento_m = "
       "1e300)"},
      {"T1,,50000,0.9,200,1,,100,4.9e-324,G,0.005,\n",
       "rede.csv:2:26: o coeficiente de Manning n vai de 0.005 a 0.200, e o da tabela da opcao 3 "
       "de 0.010 a 0.100 (n = 4.9e-324)"},
      {"T1,,50000,0,200,1,,100,0.013,G,0.005,\n",
       "rede.csv:2:11: trecho \"T1\": a vazao de projeto seria zero: a bacia tem c = 0 (nada "
       "escoa) e nenhum trecho chega a ele; um trecho sem vazao nao se dimensiona"},
      // below the flattest slope, the narrowest conduit and the least flow, the figures would
      // run to hundreds of digits
      {"T1,,50000,1e-300,200,1,,100,0.013,G,0.005,\n",
       "rede.csv:2:5: trecho \"T1\": a vazao de projeto seria zero: a bacia e pequena demais (Q = "
       "0.0000 m3/s) e nenhum trecho chega a ele; um trecho sem vazao nao se dimensiona"},
      {"T1,,50000,0.9,200,1e-300,1e-300,100,0.013,G,0.005,\n",
       "rede.csv:2:19: a declividade S da bacia e em % e fica abaixo de 0.01 % (1 cm em 100 m) "
       "(declividade_pct = 1e-300)"},
      {"T1,,50000,0.9,300,1,1e-300,100,0.013,G,0.005,\n",
       "rede.csv:2:21: o desnivel H ao longo da distancia D = 300 m fica abaixo de 0.01 % dela (1 "
       "cm em 100 m) (desnivel_m = 1e-300)"},
      {"T1,,50000,0.9,200,1,,100,0.013,R,1e-300,0.8\n",
       "rede.csv:2:34: a declividade do trecho e em m/m, no minimo 0.0001 (1 cm em 100 m) "
       "(declividade_m_m = 1e-300)"},
      {"T1,,50000,0.9,200,1,,100,0.013,R,0.005,1e-300\n",
       "rede.csv:2:40: a base da vala retangular e em metros, no minimo 0.01 m (1 cm) (dimensao_m "
       "= "
       "1e-300)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const NetworkRun run = RunNetworkTable(kHeader + c.row, kAbc, c.files);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.line + "\n");
  }
  // a value at each bound is sized (and its checks fail: 99 km2, 7.25 m/s, 0.16 m/s)
  const NetworkRun near = RunNetworkTable(
      kHeader + "T1,,99000000,0.9,10000,100,10000,10000,0.2,R,0.3,10\n" +
      "T2,T1,50000,0.9,200,1,200,100,0.005,G,0.005,\n" +
      "T3,,4,0.9,300,0.01,0.03,100,0.013,R,0.0001,0.01\n" +
      // 0.0001 m3/s that dwindles along 10 km to 0.0000 is sized downstream
      "U1,U2,2,0.9,200,1,,10000,0.013,G,0.005,\n" + "U2,,,,,,,100,0.013,G,0.005,\n");
  EXPECT_EQ(near.status, 10) << near.err;
  EXPECT_EQ(near.err, "");
}

// A reach whose velocity is below 0.60 m/s is written with the others, the check it fails in
// its last column, and the run ends with a status of its own. (A flat ditch: V = 0.435 m/s.)
TEST(NetworkTable, FailedDesignCheckWritesTheWholeTableWithItsOwnStatus) {
  std::string table = kLine;
  table.replace(table.find("R,0.004,0.8"), 11, "R,0.0002,2");
  const NetworkRun run = RunNetworkTable(table);
  EXPECT_EQ(run.status, 10) << run.err;
  EXPECT_EQ(run.err, "");
  const auto rows = RowsOf(run.out);
  ASSERT_EQ(rows.size(), 5u);
  for (const auto& row : rows) {
    EXPECT_EQ(row.at("verificacoes"), row.at("trecho") == "T2" ? "velocidade_minima" : "")
        << row.at("trecho") << " V = " << row.at("velocidade_m_s");
  }
}

// The checks are those of the record under the criteria in force: CRITERIOS.toml of the working
// folder, or --criterios, moves a limit; a wrong criteria file stops before anything runs.
TEST(NetworkTable, DesignChecksFollowTheCriteriaInForce) {
  // every velocity of the line is below 3.5 m/s (2.458914 to 3.221425 m/s, the run above)
  const NetworkRun strict =
      RunNetworkTable(kLine, kAbc, {{"CRITERIOS.toml", "[velocidade]\nminima = 3.5\n"}});
  EXPECT_EQ(strict.status, 10) << strict.err;
  for (const auto& row : RowsOf(strict.out)) {
    EXPECT_EQ(row.at("verificacoes"), "velocidade_minima") << row.at("trecho");
  }
  const NetworkRun wrong =
      RunNetworkTable(kLine, kAbc, {{"CRITERIOS.toml", "[velocidade]\nminimo = 3.5\n"}});
  EXPECT_EQ(wrong.status, 211);
  EXPECT_EQ(wrong.out, "");
  // a catchment of 90 ha is outside the rational method's usual range (80 ha)
  std::string large = kLine;
  large.replace(large.find("T5,,,,,,,"), 9, "T5,,900000,0.2,200,1,,");
  const NetworkRun wide = RunNetworkTable(large);
  EXPECT_EQ(wide.status, 10) << wide.err;
  for (const auto& row : RowsOf(wide.out)) {
    EXPECT_EQ(row.at("verificacoes"), row.at("trecho") == "T5" ? "area_bacia" : "")
        << row.at("trecho");
  }
}

// With --memorial the network gets one section of the record: a row per reach with the figures
// of the sized table, the table's lines as its answers; --refazer sizes it again and finds it
// equal, and names the figure of a copy edited by hand.
TEST(NetworkTable, RecordGetsOneSectionThatReplays) {
  ScratchFolder folder(false);
  folder.Write("rede.csv", kLine);
  folder.Write("abc", kAbc);
  const ProgramRun run = RunProgram("", folder, 60, {"sh", "-c", "exec \"$0\" \"$@\" 2>erros"},
                                    {"--memorial", "obra.md", "--rede", "rede.csv"});
  ASSERT_EQ(run.status, 0) << folder.Read("erros");
  EXPECT_EQ(run.output, RunNetworkTable(kLine).out);  // the same table as without the record
  const std::string record = folder.Read("obra.md");
  EXPECT_THAT(record, HasSubstr("## Seção 1 — Rede · "));
  for (const auto& row : RowsOf(run.output)) {
    EXPECT_THAT(record, HasSubstr("| `" + row.at("trecho") + "` | ")) << row.at("trecho");
    EXPECT_THAT(record, HasSubstr(" | " + row.at("vazao_projeto_m3_s") + " | "))
        << row.at("trecho");
    EXPECT_THAT(record, HasSubstr(" | " + row.at("velocidade_m_s") + " | ")) << row.at("trecho");
  }
  EXPECT_THAT(record, HasSubstr("```text\n" + kLine + "```\n"));
  EXPECT_EQ(record.find("## Seção 2"), std::string::npos);

  const ProgramRun replay = RunProgram("", folder, 60, {}, {"--refazer", "obra.md"});
  EXPECT_EQ(replay.status, 0) << replay.output;
  EXPECT_THAT(replay.output, HasSubstr("Seção 1 (Rede, linha "));
  EXPECT_THAT(replay.output, HasSubstr("): igual\n"));
  std::string edited = record;
  edited.replace(edited.find("| 3.221425 |"), 12, "| 3.221426 |");  // T5's velocity
  folder.Write("editado.md", edited);
  const ProgramRun caught = RunProgram("", folder, 60, {}, {"--refazer", "editado.md"});
  EXPECT_EQ(caught.status, 214);
  EXPECT_THAT(caught.output, HasSubstr("difere em «T5 — V (m/s)»: registrado 3.221426, refeito "
                                       "3.221425"));
}

struct FaultCase {
  const char* name;
  std::string table;  // the table, or "" for none at all
  int status;
  std::string line;  // on standard error
  std::map<std::string, std::string> files = {};
  std::string abc = kAbc;
};

// Places are counted by hand in the tables (columns are characters, from 1). The flow of T1,
// 1.7225 m3/s, its minimum diameter 0.9947 m and the largest flow of a 0.5 m pipe with a free
// surface, 0.2872 m3/s (at 93.8 % depth), were checked in python3 with mpmath; so was the
// minimum diameter 0.9858 m of the 1.6815 m3/s that T1, in a 1.5 m pipe, passes on to T2.
const FaultCase kFaults[] = {
    {"no file", "", 11, "rede.csv:1:1: o arquivo nao pode ser lido: arquivo nao encontrado"},
    {"not UTF-8",
     kHeader + "Pra\xE7"
               "a,,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     11, "rede.csv:2:4: o arquivo nao esta em UTF-8 (salve a planilha como CSV UTF-8)"},
    {"quote in a field", kHeader + "T1,,50000,0.9,2\"00,1,,100,0.013,G,0.005,\n", 11,
     "rede.csv:2:16: aspas fora de lugar: um campo com aspas deve comecar e terminar com elas, "
     "e as aspas dentro dele se escrevem dobradas (\"\")"},
    {"header only", kHeader, 11, "rede.csv:1:1: a tabela nao tem nenhum trecho"},
    {"missing column", "trecho,jusante\nT1,\n", 12,
     "rede.csv:1:1: falta a coluna \"area_m2\" no cabecalho"},
    {"unknown column", "trecho,jusante,vazao\nT1,,1\n", 12,
     "rede.csv:1:16: coluna desconhecida \"vazao\" (as colunas sao trecho, jusante, area_m2, c, "
     "distancia_m, declividade_pct, desnivel_m, comprimento_m, n, sistema, declividade_m_m, "
     "dimensao_m, revestimento, talude)"},
    {"short row", kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005\n", 12,
     "rede.csv:2:1: a linha tem 11 campos e o cabecalho 12"},
    {"decimal comma with commas", kHeader + "T1,,50000,0.9,200,1,,100,0,013,G,0.005,\n", 12,
     "rede.csv:2:1: a linha tem 13 campos e o cabecalho 12"},
    {"value in a column with no name",
     kHeader.substr(0, kHeader.size() - 1) + ",\nT1,,50000,0.9,200,1,,100,0.013,G,0.005,,x\n", 12,
     "rede.csv:2:41: valor \"x\" numa coluna sem nome no cabecalho"},
    {"a field of a million characters, cut in the message",
     kHeader + "T1,,50000,0.9,200,1,,100,0.013," + std::string(1000000, 'X') + ",0.005,\n", 13,
     "rede.csv:2:32: sistema desconhecido \"" + std::string(40, 'X') +
         "...\": escreva G (galeria circular), R (vala retangular) ou T (vala trapezoidal)"},
    {"unknown section", kHeader + "T1,,50000,0.9,200,1,,100,0.013,X,0.005,\n", 13,
     "rede.csv:2:32: sistema desconhecido \"X\": escreva G (galeria circular), R (vala "
     "retangular) ou T (vala trapezoidal)"},
    {"ditch without base", kHeader + "T1,,50000,0.9,200,1,,100,0.013,R,0.005,\n", 13,
     "rede.csv:2:40: falta dimensao_m: a base da vala retangular"},
    {"half a catchment", kHeader + "T1,,50000,,200,1,,100,0.013,G,0.005,\n", 13,
     "rede.csv:2:11: valor vazio: a bacia do trecho precisa de area_m2, c, distancia_m e "
     "declividade_pct (todos vazios num trecho sem bacia)"},
    {"California without H", kHeader + "T1,,50000,0.9,300,1,,100,0.013,G,0.005,\n", 13,
     "rede.csv:2:21: falta desnivel_m: a formula da California (D acima de 245 m, ou S fora de "
     "0.5 a 2.5 %) precisa do desnivel maximo H"},
    {"no flow", kHeader + "T1,,,,,,,100,0.013,G,0.005,\n", 13,
     "rede.csv:2:5: trecho \"T1\": o trecho nao recebe vazao: nao tem bacia (area_m2 vazio) nem "
     "trecho a montante"},
    {"duplicate reach",
     kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005,\nT1,,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     14, "rede.csv:3:1: trecho \"T1\" repetido: ja definido na linha 2"},
    {"unknown downstream", kHeader + "T1,T9,50000,0.9,200,1,,100,0.013,G,0.005,\n", 15,
     "rede.csv:2:4: jusante \"T9\" nao e nenhum trecho da tabela"},
    {"cycle",
     kHeader +
         "T0,T1,50000,0.9,200,1,,100,0.013,G,0.005,\nT1,T2,50000,0.9,200,1,,100,0.013,G,0.005,\n"
         "T2,T1,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     16, "rede.csv:3:4: ciclo: os 2 trechos T1 -> T2 -> T1 correm uns para os outros"},
    {"no diameter large enough",
     kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     17,
     "rede.csv:2:40: trecho \"T1\": nenhum diametro do catalogo comporta a vazao de projeto Q = "
     "1.7225 m3/s (diametro minimo 0.995 m, o maior do catalogo 0.800 m)",
     {{"DIAMETROS.TXT", "0.4 0.6\n0.8\n"}}},
    {"no diameter as wide as the one upstream",
     kHeader + "T1,T2,50000,0.9,200,1,,100,0.013,G,0.005,1.5\nT2,,,,,,,100,0.013,G,0.005,\n",
     17,
     "rede.csv:3:28: trecho \"T2\": nenhum diametro do catalogo comporta a vazao de projeto Q = "
     "1.6815 m3/s (diametro minimo 0.986 m, galeria a montante de 1.500 m, o maior do catalogo "
     "1.200 m)",
     {{"DIAMETROS.TXT", "0.4 1.0 1.2\n"}}},
    {"given diameter too small", kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005,0.5\n", 17,
     "rede.csv:2:40: trecho \"T1\": o diametro 0.500 m nao comporta a vazao de projeto Q = "
     "1.7225 m3/s em conduto livre (Qmax = 0.287 m3/s)"},
    {"C above 1", kHeader + "T1,,50000,1.2,200,1,,100,0.013,G,0.005,\n", 18,
     "rede.csv:2:11: o coeficiente de defluvio c vai de 0 a 1 (c = 1.2)"},
    {"length not above zero", kHeader + "T1,,50000,0.9,200,1,,0,0.013,G,0.005,\n", 18,
     "rede.csv:2:22: o comprimento L do trecho deve ser maior que zero (comprimento_m = 0)"},
    {"area not above zero", kHeader + "T1,,-5,0.9,200,1,,100,0.013,G,0.005,\n", 18,
     "rede.csv:2:5: a area da bacia deve ser maior que zero (area_m2 = -5)"},
    {"slope not above zero", kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0,\n", 18,
     "rede.csv:2:34: a declividade do trecho deve ser maior que zero (declividade_m_m = 0)"},
    {"n not above zero", kHeader + "T1,,50000,0.9,200,1,,100,0,G,0.005,\n", 18,
     "rede.csv:2:26: o coeficiente de Manning n deve ser maior que zero (n = 0)"},
    {"catalog with a bad diameter",
     kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     13,
     "DIAMETROS.TXT:2:6: diametro invalido \"0,8\" (em metros, com ponto decimal)",
     {{"DIAMETROS.TXT", "0.4 0.6\n1.0  0,8\n"}}},
    {"no abc",
     kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     19,
     "abc:1:1: as constantes A, B e C nao puderam ser lidas (Runtime error 002 at C98F:0011.): "
     "calcule-as pela opcao 1 ou entre com elas na opcao 2 ou 3",
     {},
     ""},
    {"abc cut short",
     kHeader + "T1,,50000,0.9,200,1,,100,0.013,G,0.005,\n",
     19,
     "abc:1:1: o arquivo das constantes A, B e C esta incompleto (cortado ou esvaziado): "
     "calcule-as "
     "pela opcao 1 ou entre com elas na opcao 2 ou 3",
     {},
     "  60.0000\r\n  -0.8000\r\n"},
};

// Each fault: its line on standard error, nothing on standard output, its own status.
TEST(NetworkTable, EachFaultIsNamedWithItsPlaceAndStatus) {
  for (const FaultCase& fault : kFaults) {
    SCOPED_TRACE(fault.name);
    const NetworkRun run = RunNetworkTable(fault.table, fault.abc, fault.files);
    EXPECT_EQ(run.status, fault.status);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, fault.line + "\n");
  }
}

// The program in folder with its standard output a pipe that nobody reads any more (closed
// before the program starts, as by `| head -c 100` that has read its fill) and its standard
// error in the file erros; its status.
int RunIntoClosedPipe(const ScratchFolder& folder, const std::vector<std::string>& arguments) {
  const pid_t child = fork();
  if (child == 0) {
    int ends[2];
    const int errors = open(folder.File("erros").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (pipe(ends) != 0 || errors < 0 || chdir(folder.Path().c_str()) != 0) _exit(126);
    close(ends[0]);
    dup2(ends[1], STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    std::vector<std::string> words{DRENAGEM_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(DRENAGEM_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A sized table that cannot be written (a full disk, a pipe closed early) is the write error's
// status, said on standard error; the record's section, written first, is whole and replays.
TEST(NetworkTable, TableThatCannotBeWrittenEndsWithTheWriteErrorStatus) {
  for (const bool pipeClosed : {false, true}) {
    for (const bool recorded : {false, true}) {
      SCOPED_TRACE(std::string(pipeClosed ? "a pipe closed early" : "a full disk") +
                   (recorded ? ", with a record" : ""));
      ScratchFolder folder(false);
      folder.Write("rede.csv", kLine);
      folder.Write("abc", kAbc);
      std::vector<std::string> arguments{"--rede", "rede.csv"};
      if (recorded) arguments.insert(arguments.end(), {"--memorial", "obra.md"});
      const int status =
          pipeClosed ? RunIntoClosedPipe(folder, arguments)
                     : RunProgram("", folder, 60,
                                  {"sh", "-c", "exec \"$0\" \"$@\" 2>erros >/dev/full"}, arguments)
                           .status;
      EXPECT_EQ(status, 101);
      EXPECT_EQ(folder.Read("erros"), "drenagem: a tabela nao pode ser escrita na saida padrao\n");
      if (!recorded) continue;
      EXPECT_THAT(folder.Read("obra.md"), HasSubstr("<!-- fim da seção 1 · sha256 "));
      const ProgramRun replay = RunProgram("", folder, 60, {}, {"--refazer", "obra.md"});
      EXPECT_EQ(replay.status, 0) << replay.output;
    }
  }
}

// --rede without a table names what is missing, as the other options that name a file do; it
// does not go with --refazer.
TEST(NetworkTable, OptionWithoutTableSaysWhatIsMissing) {
  ScratchFolder folder(false);
  const ProgramRun run = RunProgram("", folder, 60, {}, {"--rede"});
  EXPECT_EQ(run.status, 210);
  EXPECT_EQ(run.output, "drenagem: falta o nome do arquivo depois de --rede.\n");
  const ProgramRun both =
      RunProgram("", folder, 60, {}, {"--rede", "rede.csv", "--refazer", "obra.md"});
  EXPECT_EQ(both.status, 210);
  EXPECT_EQ(both.output, "drenagem: --rede e --refazer nao se usam juntos.\n");
}

}  // namespace
