// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The design criteria a sized reach or a catchment is checked against: each limit with its
// value and where it came from (the program's default or a line of a criteria file).
//
//   Criterion          the limits, one per criterion
//   kCriterionTable    key in the criteria file, default value, unit (the defaults as data)
//   LimitOrigin        the program's default, or a file and line
//   DesignCriteria     the limits in force
//   DefaultCriteria    every limit at its default
#pragma once

#include <array>
#include <string>
#include <string_view>

enum class Criterion {
  kMinimumVelocity,         // m/s, every section: solids do not settle
  kMaximumGalleryVelocity,  // m/s, circular gallery
  kMaximumDitchVelocity,    // m/s, rectangular and trapezoidal ditches
  kMaximumGalleryFill,      // % of the diameter
  kCriticalFroude,          // Froude number above which a ditch's flow is supercritical
  kUnstableFroudeFrom,      // the band of Froude numbers where the surface is unstable
  kUnstableFroudeTo,
  kMaximumRationalArea,  // ha: the rational method's usual range
};
inline constexpr int kCriterionCount = 8;

struct CriterionRow {
  Criterion criterion;
  std::string_view table;  // [table] of the criteria file
  std::string_view key;    // key in that table
  double byDefault;        // in unit
  std::string_view unit;   // as the record writes it ("" for a pure number)
};

// In the order of Criterion.
inline constexpr std::array<CriterionRow, kCriterionCount> kCriterionTable{{
    {Criterion::kMinimumVelocity, "velocidade", "minima", 0.60, "m/s"},
    {Criterion::kMaximumGalleryVelocity, "velocidade", "maxima_galeria", 5.0, "m/s"},
    {Criterion::kMaximumDitchVelocity, "velocidade", "maxima_vala", 6.0, "m/s"},
    {Criterion::kMaximumGalleryFill, "galeria", "enchimento_maximo", 85.0, "%"},
    {Criterion::kCriticalFroude, "vala", "froude_critico", 1.0, ""},
    {Criterion::kUnstableFroudeFrom, "vala", "froude_instavel_de", 0.8, ""},
    {Criterion::kUnstableFroudeTo, "vala", "froude_instavel_ate", 1.2, ""},
    {Criterion::kMaximumRationalArea, "bacia", "area_maxima", 80.0, "ha"},
}};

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
  void Set(Criterion criterion, Limit limit) { limits_[static_cast<int>(criterion)] = limit; }

 private:
  std::array<Limit, kCriterionCount> limits_;
};

DesignCriteria DefaultCriteria();
