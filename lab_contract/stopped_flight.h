#pragma once
// A flight as «стоп» left it, in the units the pupil works in: the launch as
// the pupil set it (slider or typed text) and the time readout at that
// moment. Plain data: the desktop window and the browser page both hand it
// to the journal, both made by StoppedFlightOf.

#include "model/flight_state.h"
#include "model/launch_values.h"

namespace lab {

struct StoppedFlight {
  double speed;  // launch speed, cm/s (the speed slider's units)
  double angle;  // launch angle, degrees
  double timeS;  // the time readout, s
};

// The flight the model holds as «стоп» leaves it: the launch in the
// pupil's units (LaunchValuesOf) and the model's clock in seconds, which
// the time readout shows.
inline StoppedFlight StoppedFlightOf(const FlightState& s) {
  const LaunchValues launch = LaunchValuesOf(s);
  return {launch.speed, launch.angle, s.ElapsedMs / 1000.0};
}

}  // namespace lab
