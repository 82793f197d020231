/*
 * Undoes the launch conversion in extended precision, then passes each result through short
 * decimal text and back, which sheds the noise of the round trip.
 */
#include "model/launch_values.h"

#include <charconv>
#include <cmath>

#include "model/flight_constants.h"

namespace lab {

namespace {

double RoundToSignificant12(double value) {
  if (!std::isfinite(value) || value == 0.0) return value;
  char text[32];
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::general, 12);
  // Starts as the input, because from_chars leaves its target untouched when it fails.
  double rounded = value;
  std::from_chars(text, written.ptr, rounded);
  return rounded;
}

}  // namespace

LaunchValues LaunchValuesOf(const FlightState& s) {
  const Extended speed = static_cast<Extended>(s.Speed) / SpeedScale;
  const Extended angle = static_cast<Extended>(s.AngleRad) / PiApprox * 180.0L;
  return {RoundToSignificant12(static_cast<double>(speed)),
          RoundToSignificant12(static_cast<double>(angle))};
}

}  // namespace lab
