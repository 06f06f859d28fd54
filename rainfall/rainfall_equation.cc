/*
 * The derivation taking only a console returns at once, neither reading nor writing.
 */
#include "rainfall/rainfall_equation.h"

void DeriveRainfallEquation(Console&) {}
