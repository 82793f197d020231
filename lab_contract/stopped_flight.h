#pragma once
// A flight as «стоп» left it, in the units the pupil works in: the launch as
// the pupil set it (slider or typed text), the time readout at that moment,
// and which moment of the flight that is. Plain data: the desktop window and
// the browser page both hand it to the journal, both made by StoppedFlightOf.

#include "model/flight_marks.h"
#include "model/flight_state.h"

namespace lab {

// Where the ball is when the flight is stopped: back on the cart after its
// highest point, at the top (within a tick of its highest point), or
// neither.
enum class StopMoment { InFlight, Top, Landing };

struct StoppedFlight {
  double speed;  // launch speed, cm/s (the speed slider's units)
  double angle;  // launch angle, degrees
  double timeS;  // the time readout, s
  StopMoment moment = StopMoment::InFlight;
};

// The moment the path's marks read at a tick, as the journal records it.
inline StopMoment StopMomentOf(FlightMarks::Moment moment) {
  switch (moment) {
    case FlightMarks::Moment::Landed: return StopMoment::Landing;
    case FlightMarks::Moment::Top: return StopMoment::Top;
    case FlightMarks::Moment::InFlight: return StopMoment::InFlight;
  }
  return StopMoment::InFlight;
}

// The flight the model holds as «стоп» (or a single tick after it) leaves
// it: the launch as the pupil set it, the model's clock in seconds (what the
// time readout shows) and the moment the caller's marks read.
inline StoppedFlight StoppedFlightOf(const FlightState& s, StopMoment moment) {
  return {s.SpeedCmS, s.AngleDeg, s.ElapsedMs / 1000.0, moment};
}

}  // namespace lab
