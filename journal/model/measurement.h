#pragma once
// One row of the journal: the launch and what was read at one «стоп».

#include <optional>

#include "journal/model/quantity.h"

namespace lab::journal {

struct Measurement {
  double speed = 0;  // Vo, cm/s, as the pupil set it
  double angle = 0;  // α, degrees
  double timeS = 0;  // t, s: the time readout
  // What the pupil read on the rulers, in cm; empty when not measured (a stop
  // at the top of the flight has no range, one at the landing no height).
  std::optional<double> rangeCm;
  std::optional<double> heightCm;

  bool operator==(const Measurement&) const = default;
};

// A row with a height and no range was stopped at the top of the flight: its
// time is the time of the rise, half the flight's.
inline bool StoppedAtTop(const Measurement& row) { return row.heightCm && !row.rangeCm; }

// A row's value of one quantity (empty only for a range or height not measured).
inline std::optional<double> ValueOf(const Measurement& row, Quantity q) {
  switch (q) {
    case Quantity::Speed: return row.speed;
    case Quantity::Angle: return row.angle;
    case Quantity::Time: return row.timeS;
    case Quantity::Range: return row.rangeCm;
    case Quantity::Height: return row.heightCm;
  }
  return std::nullopt;
}

// Sets one value; an empty value clears a range or height and is ignored for
// the three values a row always has.
inline void SetValue(Measurement& row, Quantity q, std::optional<double> value) {
  switch (q) {
    case Quantity::Speed:
      if (value) row.speed = *value;
      break;
    case Quantity::Angle:
      if (value) row.angle = *value;
      break;
    case Quantity::Time:
      if (value) row.timeS = *value;
      break;
    case Quantity::Range: row.rangeCm = value; break;
    case Quantity::Height: row.heightCm = value; break;
  }
}

}  // namespace lab::journal
