// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// drenagem --rede sized by the criteria in force: automatic galleries that meet the fill limit,
// the full-flow capacity and the maximum velocity, or are flagged because nothing in the
// catalog does; a ditch judged by the maximum velocity of its lining and sized with its side
// slope; the minimum time of concentration on each inlet time or on the system's time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/program_runner.h"
#include "tests/sized_table.h"

namespace {

using ::testing::HasSubstr;

// A = 60, B = -0.8, C = 0.2 as abc holds them: the constants of the catchment worked example.
const std::string kAbc = "  60.0000\r\n  -0.8000\r\n   0.2000\r\n";

const std::string kHeader =
    "trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n,sistema,"
    "declividade_m_m,dimensao_m";

struct NetworkRun {
  int status = -1;
  std::string out;
  std::string err;
  std::string record;  // with withRecord
};

// The table run with the criteria file (none when empty), optionally with a record.
NetworkRun RunWithCriteria(const std::string& table, const std::string& criteria,
                           bool withRecord = false) {
  ScratchFolder folder(false);
  folder.Write("rede.csv", table);
  folder.Write("abc", kAbc);
  if (!criteria.empty()) folder.Write("CRITERIOS.toml", criteria);
  std::vector<std::string> arguments = {"--rede", "rede.csv"};
  if (withRecord) arguments.insert(arguments.end(), {"--memorial", "obra.md"});
  const ProgramRun run =
      RunProgram("", folder, 60, {"sh", "-c", "exec \"$0\" \"$@\" 2>erros"}, arguments);
  return {run.status, run.output, folder.Read("erros"), folder.Read("obra.md")};
}

// Two automatic galleries at n 0.013 and S 0.005, whose smallest fitting diameter is 0.700 m:
// G1 carries 0.6477 m3/s at 80.97 % of it, G2 0.6614 m3/s at 82.89 %, both within the default
// 85 %. The 0.700 m pipe runs full at Qp = 0.6551 m3/s (Manning's formula for the full circle,
// python3): above G1's flow, below G2's. The 0.800 m pipe carries both below 63 %, at 2.01 and
// 2.02 m/s; every diameter of the catalog carries them faster than 1.5 m/s.
TEST(NetworkCriteria, AutomaticGalleriesMeetTheCriteriaInForce) {
  const std::string table = kHeader +
                            "\nG1,,18800,0.9,200,1,,100,0.013,G,0.005,\n"
                            "G2,,19200,0.9,200,1,,100,0.013,G,0.005,\n";
  struct Case {
    const char* criteria;
    const char *D1, *fill1, *failed1, *D2, *fill2, *failed2;
    int status;
  };
  const Case cases[] = {
      {"", "0.700", "80.97", "", "0.700", "82.89", "", 0},
      // the next diameter, without a flag, where the smallest exceeds the fill limit
      {"[galeria]\nenchimento_maximo = 80\n", "0.800", "61.22", "", "0.800", "62.08", "", 0},
      // flowing full: G2 is above the 0.700 m pipe's Qp, G1 is not
      {"[galeria]\nsecao_plena = true\n", "0.700", "80.97", "", "0.800", "62.08", "", 0},
      // nothing in the catalog meets it: the smallest that carries the flow, flagged
      {"[galeria]\nenchimento_maximo = 10\n", "0.700", "80.97", "enchimento", "0.700", "82.89",
       "enchimento", 10},
      {"[velocidade]\nmaxima_galeria = 1.5\n", "0.700", "80.97", "velocidade_maxima", "0.700",
       "82.89", "velocidade_maxima", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criteria);
    const NetworkRun run = RunWithCriteria(table, c.criteria, true);
    EXPECT_EQ(run.status, c.status) << run.err;
    // the record's legend says how the diameter was chosen
    EXPECT_THAT(run.record, HasSubstr("e que atende às regras das galerias automáticas acima; se "
                                      "nenhum atende, o menor que leva a vazão com superfície "
                                      "livre"));
    auto rows = RowsByReach(run.out);
    EXPECT_EQ(rows["G1"]["dimensao_adotada_m"], c.D1);
    EXPECT_EQ(rows["G1"]["enchimento_pct"], c.fill1);
    EXPECT_EQ(rows["G1"]["verificacoes"], c.failed1);
    EXPECT_EQ(rows["G2"]["dimensao_adotada_m"], c.D2);
    EXPECT_EQ(rows["G2"]["enchimento_pct"], c.fill2);
    EXPECT_EQ(rows["G2"]["verificacoes"], c.failed2);
  }
}

// A grassed trapezoid on erosive soil (n 0.030, side slope 3, 0.983535 m/s) and two concrete
// rectangles at 1.987355 m/s, one named concreto and one without a lining. The trapezoid's depth
// is Manning's for its side slope: 0.2701 m for Q 0.348120 m3/s (bisection, python3; 0.4059 m
// with the screens' walls).
TEST(NetworkCriteria, EachDitchIsJudgedByTheVelocityOfItsLining) {
  const std::string table = kHeader +
                            ",revestimento,talude\n"
                            "VG,,30000,0.5,200,1,,150,0.030,T,0.01,0.5,grama_media_erosivel,3\n"
                            "VC,,120000,0.5,200,1,,150,0.014,R,0.004,1.0,Concreto,\n"
                            "VS,,120000,0.5,200,1,,150,0.014,R,0.004,1.0,,\n";
  struct Case {
    const char* criteria;
    const char *grassed, *concrete, *unlined;
    int status;
  };
  const Case cases[] = {
      // 0.98 m/s against the row's 0.9 m/s; the concrete channels against 6.0 m/s
      {"", "velocidade_maxima", "", "", 10},
      // a limit for the ditches without a lining leaves the concrete channel alone
      {"[velocidade]\nmaxima_vala = 1.5\n", "velocidade_maxima", "", "velocidade_maxima", 10},
      {"[revestimento]\ngrama_media_erosivel = 1.5\nconcreto = 1.9\n", "", "velocidade_maxima", "",
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criteria);
    const NetworkRun run = RunWithCriteria(table, c.criteria);
    EXPECT_EQ(run.status, c.status) << run.err;
    auto rows = RowsByReach(run.out);
    EXPECT_EQ(rows["VG"]["verificacoes"], c.grassed);
    EXPECT_EQ(rows["VC"]["verificacoes"], c.concrete);
    EXPECT_EQ(rows["VS"]["verificacoes"], c.unlined);
    EXPECT_EQ(rows["VG"]["velocidade_m_s"], "0.983535");
    EXPECT_EQ(rows["VG"]["lamina_m"], "0.270");
    EXPECT_EQ(rows["VG"]["talude"], "3");  // the columns given are written back as given
    EXPECT_EQ(rows["VC"]["revestimento"], "Concreto");
  }
  const NetworkRun recorded = RunWithCriteria(table, "", true);
  EXPECT_THAT(recorded.record, HasSubstr("| Revestimento | Talude (H:V) |"));
  EXPECT_THAT(recorded.record,
              HasSubstr("| `VG` | vala trapezoidal | `grama_media_erosivel` | 3 | 150 |"));
  EXPECT_THAT(recorded.record, HasSubstr("| `VG` | 0.500 | dada |"));
}

// A line of three galleries whose catchments enter in 2.315, 2.005 and 2.588 min by the FAA
// formula (D 20, 15 and 25 m at 2 %, C 0.9: by hand), each taken as 5 min by option 2. With the
// floor on each inlet time the times run on from 5 min; with the floor on the system's time
// they run on from 2.315 min, every reach is designed at 5 min, and the outfall's flow is
// 0.9 (20000 + 15000 + 10000) i(5) / 3.6e6 = 1.8513 m3/s instead of the 1.7851 of i(5.791)
// (python3, i = 60 (t / 60 + 0.2)^-0.8).
TEST(NetworkCriteria, TheMinimumTimeActsOnEachInletOrOnTheSystem) {
  const std::string table = kHeader +
                            "\nP1,P2,20000,0.9,20,2,,60,0.013,G,0.01,\n"
                            "P2,P3,15000,0.9,15,2,,80,0.013,G,0.01,\n"
                            "P3,,10000,0.9,25,2,,100,0.013,G,0.01,\n";
  struct Case {
    const char* criteria;
    const char *upstream2, *upstream3, *tc1, *Q2, *Q3;
    const char* rule;  // in the record
  };
  const Case cases[] = {
      {"", "5.368", "5.791", "5.368", "1.4154", "1.7851",
       "Tempo mínimo de 5 min em cada tempo de entrada"},
      {"[tempo]\nminimo_no_sistema = true\n", "5.000", "5.000", "2.682", "1.4399", "1.8513",
       "Tempo mínimo de 5 min no tempo do sistema no início de cada trecho"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.criteria);
    const NetworkRun run = RunWithCriteria(table, c.criteria, true);
    EXPECT_EQ(run.status, 0) << run.err;
    auto rows = RowsByReach(run.out);
    for (const char* reach : {"P1", "P2", "P3"}) {  // option 2's figures either way
      EXPECT_EQ(rows[reach]["tempo_entrada_min"], "5.000") << reach;
      EXPECT_EQ(rows[reach]["intensidade_bacia_mm_h"], "164.556") << reach;
    }
    EXPECT_EQ(rows["P1"]["vazao_bacia_l_s"], "822.779");
    EXPECT_EQ(rows["P1"]["tempo_montante_min"], "5.000");
    EXPECT_EQ(rows["P1"]["vazao_projeto_m3_s"], "0.8228");
    EXPECT_EQ(rows["P1"]["tc_min"], c.tc1);
    EXPECT_EQ(rows["P2"]["tempo_montante_min"], c.upstream2);
    EXPECT_EQ(rows["P3"]["tempo_montante_min"], c.upstream3);
    EXPECT_EQ(rows["P2"]["vazao_projeto_m3_s"], c.Q2);
    EXPECT_EQ(rows["P3"]["vazao_projeto_m3_s"], c.Q3);
    EXPECT_THAT(run.record, HasSubstr(c.rule));
    // the legend says how tc follows from the table's figures, under either rule
    EXPECT_THAT(run.record, HasSubstr("Ti no início + Te (com o mínimo no tempo do sistema, o "
                                      "tempo do sistema no início, sem o mínimo, + Te)"));
  }
}

// A lining or a side slope where the section has none, a lining the program does not know, a
// side slope out of its range: named at its cell, with the status of a bad value (13) or of a
// value out of its range (18).
TEST(NetworkCriteria, LiningsAndSideSlopesOnlyWhereTheyBelong) {
  struct Case {
    const char *row, *line;
    int status;
  };
  const Case cases[] = {
      {"G1,,1000,0.9,200,1,,100,0.013,G,0.005,,concreto,",
       "rede.csv:2:40: revestimento numa galeria: o revestimento e so das valas "
       "(R ou T)",
       13},
      {"R1,,1000,0.9,200,1,,100,0.013,R,0.005,0.8,grama,",
       "rede.csv:2:43: revestimento desconhecido \"grama\" (os revestimentos sao "
       "grama_media_resistente, grama_media_erosivel, grama_densa_resistente, "
       "grama_densa_erosivel, fundo_limpo_capim, relva_densa, concreto, "
       "concreto_pedra_argamassa, concreto_ciclopico, pedra_argamassada, pedregulho_concreto, "
       "pedregulho_ciclopico, pedra_seca, tijolos, asfalto)",
       13},
      {"R1,,1000,0.9,200,1,,100,0.013,R,0.005,0.8,,2",
       "rede.csv:2:44: talude fora de uma vala trapezoidal: o talude e so da "
       "vala T",
       13},
      {"T1,,1000,0.9,200,1,,100,0.013,T,0.005,0.8,,0",
       "rede.csv:2:44: o talude da vala trapezoidal (horizontal por vertical) deve "
       "ser maior que zero e no maximo 20 (talude = 0)",
       18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const NetworkRun run = RunWithCriteria(kHeader + ",revestimento,talude\n" + c.row + "\n", "");
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, std::string(c.line) + "\n");
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
