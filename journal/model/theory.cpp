/*
 * Works out the ideal flight time, range and height in closed form, with SineOfDegrees supplying
 * the sines and TheoryValue picking one result by quantity.
 */
#include "journal/model/theory.h"

#include <cmath>
#include <numbers>

#include "journal/model/lab_scale.h"

namespace lab::journal {

double SineOfDegrees(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  // fmod keeps the sign of its argument: −30 becomes 330 here and gives −0.5.
  if (reduced < 0) reduced += 360.0;
  if (reduced == 0 || reduced == 180) return 0.0;
  if (reduced == 90) return 1.0;
  if (reduced == 270) return -1.0;
  if (reduced == 30 || reduced == 150) return 0.5;
  if (reduced == 210 || reduced == 330) return -0.5;
  return std::sin(degrees * (std::numbers::pi / 180.0));
}

Theory TheoryOf(double speed, double angleDegrees) {
  // Written as a negation so that a NaN angle also gives zeros.
  if (!(angleDegrees > 0)) return {};
  const double g = GravityCmPerS2;
  const double sine = SineOfDegrees(angleDegrees);
  return {2 * speed * sine / g, speed * speed * SineOfDegrees(2 * angleDegrees) / g,
          speed * speed * sine * sine / (2 * g)};
}

double TheoryValue(const Theory& theory, Quantity q) {
  switch (q) {
    case Quantity::Time: return theory.timeS;
    case Quantity::Range: return theory.rangeCm;
    case Quantity::Height: return theory.heightCm;
    case Quantity::Speed:
    case Quantity::Angle: return 0;
  }
  return 0;
}

}  // namespace lab::journal
