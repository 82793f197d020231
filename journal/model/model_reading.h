#pragma once
// What the lab's own flight gives for a row's launch: the values a pupil
// reads who stops at the right tick and reads the rulers to the pixel. The
// model's whole ticks put these above the theory by up to a fifth at slow
// and low throws (doc/model.md), so a pupil's values are judged against
// these, not against the theory alone.

#include <optional>

#include "journal/model/measurement.h"

namespace lab::journal {

struct ModelReading {
  double landingTimeS = 0;  // the first tick the ball lies on the cart again
  double rangeCm = 0;       // the ball's left edge then, from where it started
  double riseTimeS = 0;     // the tick of the highest point
  double heightCm = 0;      // the ball's bottom then, above the cart's top
};

// The flight of the speed (cm/s) and angle (degrees) from a reset, run as
// the window runs it; empty when the ball does not come down within the
// lab's limits (a speed far beyond the slider's, say).
std::optional<ModelReading> ModelReadingOf(double speed, double angle);

// The model's value of the row's time (the landing's or, for a row at the
// top, the rise's), range or height.
double ModelValue(const ModelReading& reading, const Measurement& row, Quantity q);

}  // namespace lab::journal
