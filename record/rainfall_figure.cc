// Copyright 2026 The drenagem developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record/rainfall_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "rainfall/rainfall_intensity.h"
#include "record/markdown.h"

namespace {

// The plot spans x from 80 to 640 - 32 = 608 and y from 48 to 420 - 56 = 364. The margins hold the
// scale numbers and the axis titles.
constexpr double kWidth = 640, kHeight = 420;                       // px
constexpr double kLeft = 80, kRight = 32, kTop = 48, kBottom = 56;  // px, margins
constexpr double kShortest = 5, kLongest = 1440;                    // min, the durations drawn
constexpr double kDurationTicks[] = {5, 10, 15, 30, 60, 120, 360, 720, 1440};  // min
// Counts the intervals, not the points: the loop that uses it runs from 0 to 120 inclusive and
// tries 121 durations.
constexpr int kCurvePoints = 120;

// Maps durations and intensities to pixels on logarithmic scales. Both arguments must be above
// zero, and highI must differ from lowI or Y divides by zero.
struct Axes {
  double lowI, highI;  // mm/h, the range of the vertical axis (whole decades)
  // The shortest duration falls on the left edge and the longest on the right one. For 60 min,
  // log(12) / log(288) = 0.439 of the 528 px gives x = 311.7.
  double X(double minutes) const {
    return kLeft + (std::log10(minutes) - std::log10(kShortest)) /
                       (std::log10(kLongest) - std::log10(kShortest)) * (kWidth - kLeft - kRight);
  }
  // SVG's y grows downwards, so the height is taken away from the bottom edge: lowI gives 364 and
  // highI gives 48.
  double Y(double i) const {
    return kHeight - kBottom -
           (std::log10(i) - std::log10(lowI)) / (std::log10(highI) - std::log10(lowI)) *
               (kHeight - kTop - kBottom);
  }
};

std::string Px(double x) { return Fixed(x, 1); }

// Both words and extra go into the markup as they stand, so they must already be valid XML, and
// extra must begin with a space to stay apart from the attribute before it.
std::string Text(double x, double y, const std::string& anchor, const std::string& words,
                 const std::string& extra = "") {
  return "<text x=\"" + Px(x) + "\" y=\"" + Px(y) + "\" text-anchor=\"" + anchor + "\"" + extra +
         ">" + words + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& style) {
  return "<line x1=\"" + Px(x1) + "\" y1=\"" + Px(y1) + "\" x2=\"" + Px(x2) + "\" y2=\"" + Px(y2) +
         "\" " + style + "/>\n";
}

}  // namespace

// Samples the equation first, because the vertical range depends on the curve as well as on the
// fitted points. Then it draws from back to front: background, grid, axes, curve, points. SVG
// paints later elements over earlier ones.
std::string RainfallCurveSvg(const RainfallDerivation& derivation) {
  const RainfallConstants& abc = derivation.fit.constants;
  std::vector<std::pair<double, double>> curve;  // (min, mm/h)
  for (int k = 0; k <= kCurvePoints; ++k) {
    // The durations grow by a constant ratio, which spaces them evenly on the logarithmic axis: k
    // = 0 gives 5 min, k = 60 about 84.9 min and k = 120 gives 1440 min.
    const double minutes =
        kShortest * std::pow(kLongest / kShortest, static_cast<double>(k) / kCurvePoints);
    if (!IntensityIsDefined(abc, minutes)) continue;
    const double i = RainfallIntensity(abc, minutes);
    // Zero, negative or infinite intensities have no place on a logarithmic axis. The polyline
    // joins the neighbours of a point left out.
    if (std::isfinite(i) && i > 0) curve.emplace_back(minutes, i);
  }
  const std::pair<double, double> fitted[] = {
      {6, derivation.i6}, {60, derivation.i1}, {1440, derivation.i24}};
  // The range starts from the outer fitted points and widens wherever the curve goes beyond them,
  // so neither is cut off.
  double least = derivation.i24, most = derivation.i6;
  for (const auto& [minutes, i] : curve) least = std::min(least, i), most = std::max(most, i);
  // Rounds outwards to powers of ten: intensities from 4.2 to 180 mm/h give an axis from 1 to
  // 1000.
  Axes axes{std::pow(10, std::floor(std::log10(least))), std::pow(10, std::ceil(std::log10(most)))};
  // Both ends meet when least and most are the same power of ten, such as 10 and 10; the axis then
  // runs from 10 to 100.
  if (axes.highI <= axes.lowI) axes.highI = axes.lowI * 10;

  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
      Px(kWidth) + "\" height=\"" + Px(kHeight) + "\" viewBox=\"0 0 " + Px(kWidth) + " " +
      Px(kHeight) +
      "\" font-family=\"sans-serif\" font-size=\"12\">\n"
      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += Text(kWidth / 2, 24, "middle",
              "Curva intensidade–duração: i = " + Fixed(abc.A, 4) + " (t + " + Fixed(abc.C, 4) +
                  ")^" + Fixed(abc.B, 4) + ", t em horas",
              " font-size=\"14\"");
  const std::string grid = "stroke=\"#ccc\" stroke-width=\"1\"";
  for (const double minutes : kDurationTicks) {
    svg += Line(axes.X(minutes), kTop, axes.X(minutes), kHeight - kBottom, grid);
    svg += Text(axes.X(minutes), kHeight - kBottom + 16, "middle", Fixed(minutes, 0));
  }
  // The small tolerance keeps the top line when repeated multiplication by ten rounds slightly
  // above highI.
  for (double decade = axes.lowI; decade <= axes.highI * 1.0001; decade *= 10) {
    for (const double step : {1.0, 2.0, 5.0}) {
      const double i = decade * step;
      // Leaves only the steps of this decade. On an axis up to 1000, the last decade draws 1000
      // and stops before 2000.
      if (i > axes.highI * 1.0001) break;
      svg += Line(kLeft, axes.Y(i), kWidth - kRight, axes.Y(i), grid);
      svg += Text(kLeft - 6, axes.Y(i) + 4, "end", AsTyped(i));
    }
  }
  const std::string axis = "stroke=\"black\" stroke-width=\"1\"";
  svg += Line(kLeft, kHeight - kBottom, kWidth - kRight, kHeight - kBottom, axis);
  svg += Line(kLeft, kTop, kLeft, kHeight - kBottom, axis);
  svg += Text(kWidth / 2, kHeight - 16, "middle", "Duração t (min)");
  // The centre of rotation is the text's own anchor, so the label turns in place; the two must
  // move together.
  svg += Text(20, kHeight / 2, "middle", "Intensidade i (mm/h)",
              " transform=\"rotate(-90 20 " + Px(kHeight / 2) + ")\"");
  svg += "<polyline fill=\"none\" stroke=\"#1f5fa8\" stroke-width=\"2\" points=\"";
  for (std::size_t k = 0; k < curve.size(); ++k) {
    if (k > 0) svg += ' ';
    svg += Px(axes.X(curve[k].first)) + "," + Px(axes.Y(curve[k].second));
  }
  svg += "\"/>\n";
  for (const auto& [minutes, i] : fitted) {
    // Written as a negation so that NaN is skipped too.
    if (!(i > 0)) continue;
    svg += "<circle cx=\"" + Px(axes.X(minutes)) + "\" cy=\"" + Px(axes.Y(i)) +
           "\" r=\"4\" fill=\"#c0392b\"/>\n";
    // The label above and to the right of its point; below and to the left of the last one.
    const bool last = minutes == fitted[2].first;
    // The 1440 min point sits on the right edge, with only 32 px of margin beyond it, so its label
    // ends before the point instead of starting after it.
    svg += Text(axes.X(minutes) + (last ? -8 : 8), axes.Y(i) + (last ? 18 : -8),
                last ? "end" : "start", Fixed(i, 2) + " mm/h");
  }
  svg += Text(kWidth - kRight, kTop - 6, "end",
              "pontos: i6, i1 e i24 da série; linha: a equação ajustada", " fill=\"#555\"");
  return svg + "</svg>\n";
}
