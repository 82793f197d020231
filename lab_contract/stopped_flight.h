#pragma once
// A flight as «стоп» left it, in the units the pupil works in: the launch as
// the pupil set it (slider or typed text), the time readout at that moment,
// and which moment of the flight that is. Plain data: the desktop window and
// the browser page both hand it to the journal.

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

}  // namespace lab
