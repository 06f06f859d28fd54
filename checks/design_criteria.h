// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design criteria a sized reach or a catchment is checked against, and the rules a network
// is sized by: each with its value and where it came from (the program's default or a line of
// a criteria file).
//
//   Criterion          the limits and the rules, one per criterion
//   CriterionKind      a limit (a number in a unit) or a rule (on or off: true or false)
//   kCriterionTable    key in the criteria file, default value, unit, kind (the defaults as data)
//   LiningCriterion    the maximum velocity of a ditch's lining (conduit/ditch_linings.h)
//   LimitOrigin        the program's default, or a file and line
//   DesignCriteria     the limits and rules in force
//   DefaultCriteria    every one at its default
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "conduit/ditch_linings.h"

enum class Criterion {
  kMinimumVelocity,         // m/s, every section: solids do not settle
  kMaximumGalleryVelocity,  // m/s, circular gallery
  kMaximumDitchVelocity,    // m/s, rectangular and trapezoidal ditches without a lining named
  kMaximumGalleryFill,      // % of the diameter
  kCriticalFroude,          // Froude number above which a ditch's flow is supercritical
  kUnstableFroudeFrom,      // the band of Froude numbers where the surface is unstable
  kUnstableFroudeTo,
  kMaximumRationalArea,  // ha: the rational method's usual range
  kFullFlowSizing,       // rule: an automatic gallery carries Q flowing full (Q <= Qp)
  kMinimumTimeInSystem,  // rule: the 5 minutes are a floor on the system's time at each reach's
                         // upstream end, not on each inlet time
  kFirstLiningVelocity,  // m/s: the maximum velocity of each lining, in the order of
                         // kDitchLinings (kDitchLiningCount criteria from here)
};
inline constexpr int kCriterionCount =
    static_cast<int>(Criterion::kFirstLiningVelocity) + kDitchLiningCount;

// The criterion of the maximum velocity of lining k of kDitchLinings.
constexpr Criterion LiningCriterion(int k) {
  return static_cast<Criterion>(static_cast<int>(Criterion::kFirstLiningVelocity) + k);
}
// The lining whose maximum velocity criterion is, or -1 for another criterion.
constexpr int LiningOf(Criterion criterion) {
  const int k = static_cast<int>(criterion) - static_cast<int>(Criterion::kFirstLiningVelocity);
  return k >= 0 && k < kDitchLiningCount ? k : -1;
}

enum class CriterionKind {
  kLimit,  // a number above zero, in unit
  kRule,   // true or false in the file; its value is 1 (on) or 0 (off)
};

struct CriterionRow {
  Criterion criterion;
  std::string_view table;  // [table] of the criteria file
  std::string_view key;    // key in that table
  double byDefault;        // in unit (a rule: 1 on, 0 off)
  std::string_view unit;   // as the record writes it ("" for a pure number or a rule)
  CriterionKind kind = CriterionKind::kLimit;
};

// In the order of Criterion: the named criteria, then one row per lining, [revestimento]
// code = m/s, whose default is the lower end of its row's range on the screen.
inline constexpr std::array<CriterionRow, kCriterionCount> kCriterionTable = [] {
  std::array<CriterionRow, kCriterionCount> rows{{
      {Criterion::kMinimumVelocity, "velocidade", "minima", 0.60, "m/s"},
      {Criterion::kMaximumGalleryVelocity, "velocidade", "maxima_galeria", 5.0, "m/s"},
      {Criterion::kMaximumDitchVelocity, "velocidade", "maxima_vala", 6.0, "m/s"},
      {Criterion::kMaximumGalleryFill, "galeria", "enchimento_maximo", 85.0, "%"},
      {Criterion::kCriticalFroude, "vala", "froude_critico", 1.0, ""},
      {Criterion::kUnstableFroudeFrom, "vala", "froude_instavel_de", 0.8, ""},
      {Criterion::kUnstableFroudeTo, "vala", "froude_instavel_ate", 1.2, ""},
      {Criterion::kMaximumRationalArea, "bacia", "area_maxima", 80.0, "ha"},
      {Criterion::kFullFlowSizing, "galeria", "secao_plena", 0, "", CriterionKind::kRule},
      {Criterion::kMinimumTimeInSystem, "tempo", "minimo_no_sistema", 0, "", CriterionKind::kRule},
  }};
  for (int k = 0; k < kDitchLiningCount; ++k) {
    rows[static_cast<int>(Criterion::kFirstLiningVelocity) + k] = {
        LiningCriterion(k), "revestimento", kDitchLinings[k].code, kDitchLinings[k].lowest, "m/s"};
  }
  return rows;
}();

const CriterionRow& RowOf(Criterion criterion);

struct LimitOrigin {
  std::string file;  // empty: the program's default
  int line = 0;
  bool IsDefault() const { return file.empty(); }
};

struct Limit {
  double value = 0;
  LimitOrigin origin;
};

class DesignCriteria {
 public:
  const Limit& Of(Criterion criterion) const { return limits_[static_cast<int>(criterion)]; }
  double Value(Criterion criterion) const { return Of(criterion).value; }
  bool IsOn(Criterion criterion) const { return Value(criterion) != 0; }  // a rule
  void Set(Criterion criterion, Limit limit) { limits_[static_cast<int>(criterion)] = limit; }

 private:
  std::array<Limit, kCriterionCount> limits_;
};

DesignCriteria DefaultCriteria();
