#pragma once
// The launch a flight was thrown with, in the units the pupil sets it in.

#include "model/flight_state.h"

namespace lab {

struct LaunchValues {
  double speed;  // cm/s, the speed slider's units
  double angle;  // degrees
};

// Speed / SpeedScale and AngleRad / PiApprox × 180, the inverse of SetLaunch,
// rounded to 12 significant digits: the round trip through pixels per tick
// and radians leaves noise in the last bits (40 comes back as
// 40.000000000000007), and a pupil set whole numbers or typed short ones.
LaunchValues LaunchValuesOf(const FlightState& s);

}  // namespace lab
