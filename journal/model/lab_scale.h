#pragma once
// The lab's scale: how the window's pixels and ticks read in the units the
// pupil measures in, and the gravity of the model in those units. The
// figures themselves are the model's (model/flight_constants.h,
// model/lab_layout.h).

#include "model/flight_constants.h"
#include "model/lab_layout.h"

namespace lab::journal {

// One unit of the rulers is 1 cm and 30 pixels long.
inline constexpr double PixelsPerCm = RulerUnitPx;

// One tick of the model is 20 ms.
inline constexpr double TickSeconds = TickMs / static_cast<double>(MsPerSecond);

// The model's gravity, 1 pixel per tick², in cm/s²: 1/30 cm per (0.02 s)²,
// that is 2500/30 = 83⅓ cm/s².
inline constexpr double GravityCmPerS2 = (1.0 / PixelsPerCm) / (TickSeconds * TickSeconds);

}  // namespace lab::journal
