#pragma once
// The constants of the flight model, with their units, in one place: the
// window, projectile-table, the journal and the browser page take them from
// here.

#include "model/extended.h"

namespace lab {

// Speed slider units (the texts' cm/s) to pixels per tick.
inline constexpr Extended SpeedScale = 0.59L;

// The program's only value of pi: degrees / 180 * PiApprox gives radians.
inline constexpr Extended PiApprox = 3.141592L;

// Milliseconds per second, for the time readout.
inline constexpr Extended MsPerSecond = 1000.0L;

// The timer's interval, ms: one tick of the model, which adds this much to
// the clock however late the tick comes.
inline constexpr int TickMs = 20;

// Gravity (pixels per tick^2) and time step (ticks) set by every reset.
inline constexpr double ResetGravity = 1.0;
inline constexpr double ResetTimeStep = 1.0;

// Figure positions are kept within +-FigureCoordLimit window pixels. A flight
// left running grows without bound (PosY quadratically), and a typed speed
// of 1e300 or an angle of 1e30 gives infinite or NaN positions; the figures
// then stay parked at the limit, a thousand screens away, where Qt's integer
// rectangle arithmetic (left + width) is still far from overflowing.
inline constexpr int FigureCoordLimit = 1'000'000;

}  // namespace lab
