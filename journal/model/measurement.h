#pragma once
// One row of the journal: the launch and what was read at one «стоп».

#include <optional>

#include "journal/model/quantity.h"
#include "lab_contract/stopped_flight.h"

namespace lab::journal {

struct Measurement {
  double speed = 0;  // Vo, cm/s, as the pupil set it
  double angle = 0;  // α, degrees
  double timeS = 0;  // t, s: the time readout
  // What the pupil read on the rulers, in cm; empty when not measured (a stop
  // at the top of the flight has no range, one at the landing no height).
  std::optional<double> rangeCm;
  std::optional<double> heightCm;
  // The moment of the flight the row records, as the lab told it at «стоп»
  // or the pupil chose; empty in rows of version 1 files, whose moment the
  // values tell (MomentOf).
  std::optional<StopMoment> moment = std::nullopt;

  bool operator==(const Measurement&) const = default;
};

// The moment a row records: its own, or for a row without one the rule of
// version 1 files, where a row with a height and no range was stopped at the
// top and any other at the landing.
inline StopMoment MomentOf(const Measurement& row) {
  if (row.moment) return *row.moment;
  return row.heightCm && !row.rangeCm ? StopMoment::Top : StopMoment::Landing;
}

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
