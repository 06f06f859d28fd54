// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design checks a sized reach is judged by, as the network writes them: the names of the
// checks it fails. The sizing takes them as a function, so that the criteria live apart.
//
//   FailedChecks    the criteria a reach fails, in the order checked, kept in place
//   ReachChecks     the function: the reach, its adopted trial, design flow -> the checks failed
//   NetworkChecks   the design checks of checks/ under the criteria in force
//   FailedCheckName the name a failed criterion has in the sized table
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "catchment/catchment_calculation.h"
#include "checks/design_criteria.h"
#include "conduit/reach_trial.h"
#include "network/network_reaches.h"

// The criteria a reach fails, each once, in the order they were checked. A reach is judged by
// at most five checks (two velocities and two of a gallery's or a ditch's own, and the
// catchment's area), so they are kept in place, a byte each: a hundred thousand reaches
// allocate nothing for them, and a reach keeps 16 bytes.
class FailedChecks {
 public:
  static constexpr std::size_t kCapacity = 15;
  // Throws std::length_error beyond kCapacity (more checks than a reach is judged by).
  void Add(Criterion criterion);
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  Criterion operator[](std::size_t k) const { return static_cast<Criterion>(codes_[k]); }

 private:
  static_assert(kCriterionCount <= 256, "a criterion's code is one byte");
  std::array<std::uint8_t, kCapacity> codes_{};
  std::uint8_t count_ = 0;
};

// adopted has values (HasValues()); Q is the design flow, m3/s; the reach gives its own
// catchment and its lining.
using ReachChecks =
    std::function<FailedChecks(const NetworkReach& reach, const ReachTrial& adopted, double Q)>;

// The velocities (a ditch's against its lining's, when it names one), a gallery's fill and
// full-flow capacity, a ditch's Froude number (CheckReachTrial) and the catchment's area
// (CheckCatchment), each failed one by its name, in that order.
ReachChecks NetworkChecks(const DesignCriteria& criteria);

// "velocidade_minima", "velocidade_maxima" (a lining's too), "enchimento", "secao_plena",
// "froude_supercritico", "froude_instavel", "area_bacia".
std::string_view FailedCheckName(Criterion criterion);
