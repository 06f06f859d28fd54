// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks a sized reach is judged by, as the network writes them: the names of the
// checks it fails. The sizing takes them as a function, so that the criteria live apart.
//
//   ReachChecks     the function: the reach, its adopted trial, design flow -> the checks failed
//   NetworkChecks   the design checks of checks/ under the criteria in force
//   FailedCheckName the name a failed criterion has in the sized table
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catchment/catchment_calculation.h"
#include "checks/design_criteria.h"
#include "conduit/reach_trial.h"
#include "network/network_reaches.h"

// adopted has values (HasValues()); Q is the design flow, m3/s; the reach gives its own
// catchment and its lining.
using ReachChecks = std::function<std::vector<std::string>(const NetworkReach& reach,
                                                           const ReachTrial& adopted, double Q)>;

// The velocities (a ditch's against its lining's, when it names one), a gallery's fill and
// full-flow capacity, a ditch's Froude number (CheckReachTrial) and the catchment's area
// (CheckCatchment), each failed one by its name, in that order.
ReachChecks NetworkChecks(const DesignCriteria& criteria);

// "velocidade_minima", "velocidade_maxima" (a lining's too), "enchimento", "secao_plena",
// "froude_supercritico", "froude_instavel", "area_bacia".
std::string_view FailedCheckName(Criterion criterion);
