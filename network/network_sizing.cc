// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "network/network_sizing.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/text_excerpt.h"
#include "catchment/rational_method.h"
#include "checks/design_checks.h"
#include "conduit/circular_gallery.h"
#include "conduit/reach_end.h"
#include "rainfall/rainfall_intensity.h"

namespace {

// The least design flow of a reach that only its own catchment feeds: below it the table
// writes 0.0000.
constexpr double kLeastDesignFlow = 0.00005;  // m3/s

// One reach's sizing, with the network around it.
class ReachSizer {
 public:
  ReachSizer(const Network& network, const RainfallConstants& constants,
             std::span<const double> catalog, const DesignCriteria& criteria,
             std::vector<SizedReach>& sized, int r)
      : network_(network),
        constants_(constants),
        catalog_(catalog),
        criteria_(criteria),
        floorInSystem_(criteria.IsOn(Criterion::kMinimumTimeInSystem)),
        sized_(sized),
        r_(r),
        reach_(network.reaches[r]),
        result_(sized[r]) {}

  [[noreturn]] void Fail(NetworkFault fault, InputColumn column, const std::string& message) {
    FailNetwork(fault, network_.file, network_.PlaceOf(r_, column),
                "trecho \"" + Excerpt(reach_.name) + "\": " + message);
  }

  void FlowOfOwnCatchment() {
    if (!reach_.catchment) return;
    const CatchmentFlow flow = FlowOfCatchment(*reach_.catchment, constants_);
    switch (flow.outcome) {
      case CatchmentOutcome::kComputed: break;
      case CatchmentOutcome::kConstantANotPositive:
        Fail(NetworkFault::kNoResult, InputColumn::kArea,
             "a constante A do arquivo abc deve ser maior que zero");
      case CatchmentOutcome::kDurationNotPositive:
        Fail(NetworkFault::kNoResult, InputColumn::kArea,
             "a equacao das chuvas nao tem valor para Ti = " + FormatFixed(flow.Ti, 0, 3) +
                 " min (Ti / 60 + C nao e maior que zero)");
      case CatchmentOutcome::kBeyondRange:
        Fail(NetworkFault::kNoResult, InputColumn::kArea,
             "a vazao da bacia sai da faixa dos numeros reais");
    }
    result_.catchment = flow;
    result_.contributions.push_back(floorInSystem_ && flow.TiFormula != flow.Ti
                                        ? ContributionAtInletTime(flow)
                                        : Contribution{flow.Qm3, flow.i, flow.Ti});
    result_.sources.push_back(kOwnCatchment);
  }

  // Where the floor acts on the system's time, the catchment enters the system at its inlet
  // time as its formula gives it, with the intensity and the flow for that time.
  Contribution ContributionAtInletTime(const CatchmentFlow& flow) {
    if (!IntensityIsDefined(constants_, flow.TiFormula)) {
      Fail(NetworkFault::kNoResult, InputColumn::kArea,
           "a equacao das chuvas nao tem valor para o tempo de entrada Ti = " +
               FormatFixed(flow.TiFormula, 0, 3) + " min (Ti / 60 + C nao e maior que zero)");
    }
    const double i = RainfallIntensity(constants_, flow.TiFormula);
    const double Qls = RationalMethodFlow(reach_.catchment->C, i, reach_.catchment->area);
    if (!std::isfinite(i) || !std::isfinite(Qls)) {
      Fail(NetworkFault::kNoResult, InputColumn::kArea,
           "a vazao da bacia sai da faixa dos numeros reais");
    }
    return {Qls / 1000, i, flow.TiFormula};
  }

  void Join(std::span<const int> upstream) {
    for (const int u : upstream) {
      result_.contributions.push_back(sized_[u].outflow);
      result_.sources.push_back(u);
    }
    if (result_.contributions.empty()) {
      Fail(NetworkFault::kBadValue, InputColumn::kArea,
           "o trecho nao recebe vazao: nao tem bacia (area_m2 vazio) nem trecho a montante");
    }
    result_.adjusted = AdjustFlow(result_.contributions);
    result_.I = result_.contributions[result_.adjusted.k].I;
    result_.tSystem = result_.adjusted.Ti;
    if (floorInSystem_ && FloorEntryTime(result_.tSystem) != result_.tSystem) {
      // the design at the floor: Q / I is the sum of C * A upstream, times the intensity there
      AdjustedFlow& floored = result_.adjusted;
      floored.Ti = FloorEntryTime(result_.tSystem);
      const double I = RainfallIntensity(constants_, floored.Ti);
      floored.Q = floored.Q * I / result_.I;
      floored.Qls = 1000 * floored.Q;
      result_.I = I;
    }
    if (!std::isfinite(result_.adjusted.Q)) {
      Fail(NetworkFault::kNoResult, InputColumn::kTrecho,
           "a vazao de projeto sai da faixa dos numeros reais");
    }
    // A flow of its own catchment alone that the table writes as 0.0000 m3/s comes from cells
    // too small or too dry (an area or c of 1e-300): a conduit for nothing has no size, and
    // its flow time would run to hundreds of digits. A flow from upstream may dwindle along a
    // long line (i(tc) falls as tc grows) and is sized, down to zero.
    if (!(result_.adjusted.Q > 0) || (upstream.empty() && result_.adjusted.Q < kLeastDesignFlow)) {
      const bool dry = reach_.catchment && reach_.catchment->C == 0;
      Fail(NetworkFault::kOutOfRange, dry ? InputColumn::kC : InputColumn::kArea,
           std::string("a vazao de projeto seria zero: ") +
               (dry ? std::string("a bacia tem c = 0 (nada escoa)")
                : reach_.catchment
                    ? "a bacia e pequena demais (Q = " + FormatFixed(result_.adjusted.Q, 0, 4) +
                          " m3/s)"
                    : "chega de montante Q = " + FormatFixed(result_.adjusted.Q, 0, 4) + " m3/s") +
               (upstream.empty() ? " e nenhum trecho chega a ele" : "") +
               "; um trecho sem vazao nao se dimensiona");
    }
  }

  // The trial of the dimension given or, for an automatic gallery, of the smallest diameter
  // of the catalog that is at least the minimum diameter and at least the largest gallery
  // flowing into the reach, and meets the criteria in force (the fill or the full-flow
  // capacity, the maximum velocity); when none does, the smallest of them that carries Q with
  // a free surface, which its checks then flag.
  void TrySection(std::span<const int> upstream) {
    const double Q = result_.adjusted.Q;
    if (reach_.dimension) {
      result_.adopted = TryReachSection(reach_.section, reach_.n, reach_.L, Q, *reach_.dimension,
                                        reach_.S, reach_.z);
      if (result_.adopted.verdict == TrialVerdict::kTooSmall) {
        Fail(NetworkFault::kNoDiameter, InputColumn::kDimensao,
             "o diametro " + FormatFixed(*reach_.dimension, 0, 3) +
                 " m nao comporta a vazao de projeto Q = " + FormatFixed(Q, 0, 4) +
                 " m3/s em conduto livre (Qmax = " + FormatFixed(result_.adopted.Qmax, 0, 3) +
                 " m3/s)");
      }
    } else {
      const double Dmin = MinimumDiameter(reach_.n, Q, reach_.S);
      double upstreamD = 0;  // the widest gallery flowing into the reach, m
      for (const int u : upstream) {
        const ReachTrial& above = sized_[u].adopted;
        if (above.section == SectionKind::kCircularGallery) {
          upstreamD = std::max(upstreamD, above.dimension);
        }
      }
      const double least = std::max(Dmin, upstreamD);
      std::optional<ReachTrial> carries;  // the smallest that carries Q with a free surface
      bool meets = false;
      for (const double D : catalog_) {
        if (!(D >= least)) continue;
        result_.adopted = TryReachSection(reach_.section, reach_.n, reach_.L, Q, D, reach_.S);
        if (!result_.adopted.HasValues()) continue;
        if (!carries) carries = result_.adopted;
        if ((meets = GalleryMeetsSizingCriteria(result_.adopted, Q, criteria_))) break;
      }
      if (carries && !meets) result_.adopted = *carries;
      if (!carries) {
        Fail(
            NetworkFault::kNoDiameter, InputColumn::kDimensao,
            "nenhum diametro do catalogo comporta a vazao de projeto Q = " + FormatFixed(Q, 0, 4) +
                " m3/s (diametro minimo " + FormatFixed(Dmin, 0, 3) + " m" +
                (upstreamD > Dmin ? ", galeria a montante de " + FormatFixed(upstreamD, 0, 3) + " m"
                                  : std::string()) +
                ", o maior do catalogo " + FormatFixed(catalog_.back(), 0, 3) + " m)");
      }
    }
    switch (result_.adopted.verdict) {
      case TrialVerdict::kSettled:
      case TrialVerdict::kNormalDepth: break;
      case TrialVerdict::kTooSmall:
      case TrialVerdict::kUnsettled:
        Fail(NetworkFault::kNoResult, InputColumn::kDimensao,
             "as aproximacoes sucessivas da velocidade nao convergem");
      case TrialVerdict::kNoResult:
        Fail(NetworkFault::kNoResult, InputColumn::kDimensao,
             "a velocidade sai da faixa dos numeros reais");
    }
  }

  void FindEndOfReach() {
    const EndOfReach end = EndOfReachAt(constants_, result_.tSystem, result_.adopted.FlowTime());
    if (end.gap != EndOfReachGap::kNone) {
      Fail(NetworkFault::kNoResult, InputColumn::kComprimento,
           "a equacao das chuvas nao tem valor no final do trecho");
    }
    result_.tc = *end.tc;
    result_.i = *end.i;
    // Q / I is the sum of C * A upstream; times the intensity for tc, the flow at the end
    result_.outflow = {result_.adjusted.Q * result_.i / result_.I, result_.i, result_.tc};
  }

 private:
  const Network& network_;
  const RainfallConstants& constants_;
  std::span<const double> catalog_;
  const DesignCriteria& criteria_;
  bool floorInSystem_;  // the 5 minutes floor the time at each reach's upstream end
  std::vector<SizedReach>& sized_;
  int r_;
  const NetworkReach& reach_;
  SizedReach& result_;
};

}  // namespace

std::vector<SizedReach> SizeNetwork(const Network& network, const RainfallConstants& constants,
                                    std::span<const double> catalog, const DesignCriteria& criteria,
                                    const ReachChecks& checks) {
  const std::size_t count = network.reaches.size();
  // The reaches flowing into each, in the table's order: every list at once, in linear time.
  std::vector<int> firstUpstream(count + 1, 0);
  for (const NetworkReach& reach : network.reaches) {
    if (reach.downstream) ++firstUpstream[*reach.downstream + 1];
  }
  for (std::size_t r = 0; r < count; ++r) firstUpstream[r + 1] += firstUpstream[r];
  std::vector<int> upstream(firstUpstream.back());
  std::vector<int> filled(firstUpstream.begin(), firstUpstream.end() - 1);
  for (std::size_t r = 0; r < count; ++r) {
    if (const auto down = network.reaches[r].downstream) upstream[filled[*down]++] = int(r);
  }

  std::vector<SizedReach> sized(count);
  for (const int r : network.order) {
    const std::span<const int> above(upstream.data() + firstUpstream[r],
                                     upstream.data() + firstUpstream[r + 1]);
    // its own catchment and each reach above: one allocation each, not one per doubling
    sized[r].contributions.reserve(1 + above.size());
    sized[r].sources.reserve(1 + above.size());
    ReachSizer sizer(network, constants, catalog, criteria, sized, r);
    sizer.FlowOfOwnCatchment();
    sizer.Join(above);
    sizer.TrySection(above);
    sizer.FindEndOfReach();
    sized[r].failedChecks = checks(network.reaches[r], sized[r].adopted, sized[r].adjusted.Q);
  }
  return sized;
}
