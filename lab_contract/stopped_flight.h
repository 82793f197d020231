#pragma once
// A flight as «стоп» left it, in the units the pupil works in: the launch as
// the pupil set it (slider or typed text) and the time readout at that
// moment. Plain data: the desktop window and the browser page both hand it
// to the journal.

namespace lab {

struct StoppedFlight {
  double speed;  // launch speed, cm/s (the speed slider's units)
  double angle;  // launch angle, degrees
  double timeS;  // the time readout, s
};

}  // namespace lab
