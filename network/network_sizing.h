// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole network sized in one pass from upstream to downstream, each reach as options 2 and
// 3 size it: its catchment's flow, the junction of its contributions, the trial of its
// section (an automatic gallery from the catalog, the smallest that meets the criteria in
// force), the time and intensity at its end, and the flow it passes on.
//
//   SizedReach     the figures of one reach
//   SizeNetwork    every reach once, in the network's order (raises a NetworkError)
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "catchment/catchment_calculation.h"
#include "conduit/adjusted_flow.h"
#include "conduit/reach_trial.h"
#include "network/network_reaches.h"
#include "network/reach_checks.h"
#include "rainfall/rainfall_constants.h"

// A contribution of the network: a reach's own catchment or the outflow of a reach upstream.
inline constexpr int kOwnCatchment = -1;

struct SizedReach {
  std::optional<CatchmentFlow> catchment;  // the one entering at the upstream end
  // Its contributions: its own catchment first, then each reach flowing into it, in the
  // table's order; sources[j] is kOwnCatchment or the index of that reach.
  std::vector<Contribution> contributions;
  std::vector<int> sources;
  AdjustedFlow adjusted;  // the design flow Q and the time Ti at the upstream end
  double I = 0;           // the intensity for Ti, mm/h: the critical contribution's
  // The system's time at the upstream end, min: Ti, but below the 5-minute floor where the
  // floor acts on the time at each reach's upstream end ([tempo] minimo_no_sistema), which
  // leaves the time that runs on unfloored.
  double tSystem = 0;
  ReachTrial adopted;  // the trial of the dimension given or chosen
  double tc = 0;       // concentration time at the downstream end, tSystem + Te, min
  double i = 0;        // intensity of the rainfall for tc, mm/h
  // What it passes on: its flow re-evaluated for tc, Q * i(tc) / I[k], with i(tc) and tc.
  Contribution outflow;
  FailedChecks failedChecks;
};

// The figures of every reach, by the reach's index in the network. catalog: the diameters of
// the automatic galleries, sorted from the smallest (m). criteria: what an automatic gallery
// must meet and the rule of the minimum time; checks: the design checks each reach is judged by.
std::vector<SizedReach> SizeNetwork(const Network& network, const RainfallConstants& constants,
                                    std::span<const double> catalog, const DesignCriteria& criteria,
                                    const ReachChecks& checks);
