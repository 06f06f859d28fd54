// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "network/pipe_catalog.h"

namespace {

const RainfallConstants kConstants{60, -0.8, 0.2};
const std::vector<double> kCatalog(std::begin(kStandardDiameters), std::end(kStandardDiameters));

const std::string kHeader =
    "trecho,jusante,area_m2,c,distancia_m,declividade_pct,desnivel_m,comprimento_m,n,sistema,"
    "declividade_m_m,dimensao_m\n";

Network NetworkOf(const std::string& rows) {
  return ReadNetwork("t.csv", std::string(kHeader + rows));
}

FailedChecks NoChecks(const NetworkReach&, const ReachTrial&, double) { return {}; }

// Every Q / I passed on is the sum of C * A upstream over 3.6e6 (Q = C i A / 3.6e6 in m3/s
// for i in mm/h and A in m2, the rational method): the junction and the re-evaluation at the
// end of each reach keep it, whichever contribution is critical. The sums are by hand.
TEST(NetworkSizing, FlowOverIntensityStaysTheSumOfRunoffAreasUpstream) {
  const Network network = NetworkOf(
      "A,C,50000,0.9,200,1,,100,0.013,G,0.005,\n"
      "B,C,20000,0.5,300,1.5,4,120,0.015,R,0.004,0.8\n"
      "C,D,30000,0.8,150,2,,150,0.013,G,0.005,\n"
      "D,,,,,,,180,0.013,G,0.006,1.5\n");
  const std::vector<SizedReach> sized =
      SizeNetwork(network, kConstants, kCatalog, DefaultCriteria(), NoChecks);
  const std::map<int, double> runoffArea = {{0, 45000}, {1, 10000}, {2, 79000}, {3, 79000}};
  for (const auto& [r, CA] : runoffArea) {
    const SizedReach& reach = sized[r];
    const double I = reach.contributions[reach.adjusted.k].I;
    EXPECT_NEAR(reach.adjusted.Q / I, CA / 3.6e6, 1e-12 * CA / 3.6e6) << network.reaches[r].name;
    EXPECT_NEAR(reach.outflow.Q / reach.outflow.I, CA / 3.6e6, 1e-12 * CA / 3.6e6);
    EXPECT_EQ(reach.outflow.t, reach.tc);
    EXPECT_EQ(reach.outflow.I, reach.i);
  }
  // the own catchment first, then the reaches upstream in the table's order
  EXPECT_EQ(sized[2].sources, (std::vector<int>{kOwnCatchment, 0, 1}));
  EXPECT_EQ(sized[3].sources, (std::vector<int>{2}));
}

// An automatic gallery takes the smallest diameter of the catalog at least the minimum
// diameter (0.995 m for A's 1.7225 m3/s at n 0.013 and S 0.005, python3 with mpmath) and at
// least every gallery flowing into it; a ditch upstream does not bind it.
TEST(NetworkSizing, AutomaticGalleryIsTheSmallestThatFitsAndNeverNarrows) {
  const Network network = NetworkOf(
      "A,,50000,0.9,200,1,,100,0.013,G,0.005,\n"
      "P,Q,5000,0.9,200,1,,100,0.013,G,0.005,1.75\n"
      "Q,,5000,0.9,200,1,,100,0.013,G,0.005,\n"
      "V,W,5000,0.9,200,1,,100,0.013,R,0.005,3\n"
      "W,,5000,0.9,200,1,,100,0.013,G,0.005,\n");
  const std::vector<SizedReach> sized =
      SizeNetwork(network, kConstants, kCatalog, DefaultCriteria(), NoChecks);
  EXPECT_EQ(sized[0].adopted.dimension, 1.00);
  EXPECT_EQ(sized[2].adopted.dimension, 1.75);  // never narrower than P
  // W: 0.32 m3/s, Dmin 0.53 m (python3 with mpmath), below the ditch's 3 m base
  EXPECT_EQ(sized[4].adopted.dimension, 0.60);
  const std::vector<double> coarse = {0.5, 0.99, 1.2};  // 0.99 is below A's minimum
  EXPECT_EQ(SizeNetwork(NetworkOf("A,,50000,0.9,200,1,,100,0.013,G,0.005,\n"), kConstants, coarse,
                        DefaultCriteria(), NoChecks)[0]
                .adopted.dimension,
            1.2);
}

// One pass: every reach is sized once, after every reach that flows into it, however the
// table orders them (here a binary tree of 255 reaches written from the outlet up): each
// junction receives what its upstream reaches pass on, not what they held before.
TEST(NetworkSizing, EveryReachIsSizedOnceAfterThoseUpstream) {
  std::string rows;
  const int count = 255;
  for (int r = 0; r < count; ++r) {
    // appended piece by piece: g++ 12 warns falsely on "R" + a temporary string when hardened
    rows += 'R';
    rows += std::to_string(r);
    rows += ',';
    if (r > 0) {
      rows += 'R';
      rows += std::to_string((r - 1) / 2);
    }
    rows += ",1000,0.5,100,1,,50,0.013,G,0.005,\n";
  }
  const Network network = NetworkOf(rows);
  int calls = 0;
  const ReachChecks counting = [&](const NetworkReach& reach, const ReachTrial& trial, double Q) {
    ++calls;
    return NoChecks(reach, trial, Q);
  };
  const std::vector<SizedReach> sized =
      SizeNetwork(network, kConstants, kCatalog, DefaultCriteria(), counting);
  EXPECT_EQ(calls, count);
  for (int r = 1; r < count; ++r) {
    const SizedReach& parent = sized[(r - 1) / 2];
    const int j = r % 2 == 1 ? 1 : 2;  // after its own catchment, the left then the right
    ASSERT_EQ(parent.sources[j], r);
    EXPECT_GT(sized[r].tc, 0) << r;
    EXPECT_EQ(parent.contributions[j].t, sized[r].tc) << r;
    EXPECT_EQ(parent.contributions[j].Q, sized[r].outflow.Q) << r;
  }
}

// A cycle is named from its first reach in the table, by its first five reaches and how many
// it has, so that a cycle of a hundred thousand reaches makes a line of a few dozen characters.
TEST(NetworkSizing, CycleIsNamedFromItsFirstReachInTheTable) {
  std::string seven;  // R0 -> R1 -> ... -> R6 -> R0
  for (int r = 0; r < 7; ++r) {
    seven.append("R").append(std::to_string(r)).append(",R").append(std::to_string((r + 1) % 7));
    seven.append(",1000,0.5,100,1,,50,0.013,G,0.005,\n");
  }
  const std::pair<std::string, std::string> cases[] = {
      {"X,B,1000,0.5,100,1,,50,0.013,G,0.005,\nB,C,1000,0.5,100,1,,50,0.013,G,0.005,\n"
       "C,B,1000,0.5,100,1,,50,0.013,G,0.005,\n",
       "ciclo: os 2 trechos B -> C -> B correm uns para os outros"},
      {"S,S,1000,0.5,100,1,,50,0.013,G,0.005,\n", "ciclo: o trecho S -> S corre para si mesmo"},
      {seven,
       "ciclo: os 7 trechos R0 -> R1 -> R2 -> R3 -> R4 -> R5 -> ... correm uns para os outros"},
  };
  for (const auto& [rows, message] : cases) {
    try {
      NetworkOf(rows);
      ADD_FAILURE() << rows;
    } catch (const NetworkError& error) {
      EXPECT_EQ(error.fault, NetworkFault::kCycle);
      EXPECT_EQ(error.message, message);
    }
  }
}

}  // namespace
