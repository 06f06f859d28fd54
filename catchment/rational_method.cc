#include "catchment/rational_method.h"

#include <cmath>

bool IntensityIsDefined(const RainfallConstants& constants, double Ti) {
  const double t = Ti / 60;
  return constants.A > 0 && t + constants.C > 0;
}

double RainfallIntensity(const RainfallConstants& constants, double Ti) {
  const double t = Ti / 60;
  const double power = std::log(t + constants.C) * constants.B;
  return std::exp(std::log(constants.A) + power);
}

double RationalMethodFlow(double Cr, double i, double Ac) {
  const double hectares = Ac / 10000;
  return (((Cr * i) * hectares) * 1000) / 360;
}
