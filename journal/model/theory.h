#pragma once
// The continuous parabola of a throw from the ground with the lab's gravity:
//   t = 2·Vo·sin α / g,  L = Vo²·sin 2α / g,  H = Vo²·sin²α / (2g),
// with Vo the speed the pupil set (cm/s) and g = 83⅓ cm/s². A body thrown
// below the horizon (α < 0) comes down at once: 0, 0, 0.

#include "journal/model/quantity.h"

namespace lab::journal {

struct Theory {
  double timeS = 0;
  double rangeCm = 0;
  double heightCm = 0;
};

Theory TheoryOf(double speed, double angleDegrees);

// The theory's time, range or height (0 for speed and angle).
double TheoryValue(const Theory& theory, Quantity q);

// The sine of an angle in degrees, exact at the multiples of 30° where the
// sine is 0, ±1/2 or ±1 (so the range at 90° is 0, not 10⁻¹³).
double SineOfDegrees(double degrees);

}  // namespace lab::journal
