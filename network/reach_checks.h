// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks a sized reach is judged by, as the network sees them: the names of the
// checks it fails. The sizing takes them as a function, so that the criteria live apart.
//
//   ReachChecks          the function: adopted trial and design flow -> the checks failed
//   DefaultReachChecks   velocity, gallery fill and ditch Froude number at their usual limits
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "conduit/reach_trial.h"

// adopted has values (HasValues()); Q is the design flow, m3/s.
using ReachChecks = std::function<std::vector<std::string>(const ReachTrial& adopted, double Q)>;

// V >= 0.60 m/s ("velocidade_minima"); V <= 5.0 m/s in a gallery, 6.0 m/s in a ditch
// ("velocidade_maxima"); gallery fill <= 85 % ("enchimento"); ditch Froude number of at most
// 1 ("froude_supercritico") and outside 0.8 to 1.2 ("froude_instavel").
std::vector<std::string> DefaultReachChecks(const ReachTrial& adopted, double Q);
