#pragma once

namespace lab {

// The state of the thrown ball. Lengths in window pixels, time in ticks
// (one timer event), except the clock, which counts milliseconds.
// y grows downward, so upward motion has a negative VelY.
struct FlightState {
  double ElapsedMs = 0.0;  // model time since the last reset, ms
  double Gravity = 0.0;    // downward acceleration, px / tick^2
  double TimeStep = 0.0;   // multiplier of every increment in a tick, ticks
  double VelX = 0.0;       // rightward velocity, px / tick
  double VelY = 0.0;       // downward velocity, px / tick
  double PosX = 0.0;       // left edge of the ball, px
  double PosY = 0.0;       // top edge of the ball, px
  double Speed = 0.0;      // launch speed, px / tick
  double AngleRad = 0.0;   // launch angle, radians
  // The same launch as the pupil set it (slider or typed text), so that
  // nothing converts back from pixels per tick and radians.
  double SpeedCmS = 0.0;  // cm/s, the speed slider's units
  double AngleDeg = 0.0;  // degrees, the angle field's
};

}  // namespace lab
