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

// The model moves the body 0.59 pixels per tick for each cm/s of the slider.
inline constexpr double ModelPixelsPerTickPerCmS = static_cast<double>(SpeedScale);

// What the rulers would need for a slider's cm/s to be one: 30 px per 50
// ticks, 0.6 pixels per tick. The model is slower by this fraction, 1/60 or
// 1.7 %: a body set to 40 cm/s flies at 39.33 cm/s.
inline constexpr double RulerPixelsPerTickPerCmS = PixelsPerCm * TickSeconds;
inline constexpr double ModelSpeedShortfall =
    1.0 - ModelPixelsPerTickPerCmS / RulerPixelsPerTickPerCmS;

}  // namespace lab::journal
