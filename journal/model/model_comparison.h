#pragma once
// A row beside what the lab's own flight gives for its launch: the model's
// value of each measured quantity, its deviation from the theory (how far
// the model alone lies from it), and whether the pupil's value is far from
// the model's, where a teacher should look.
//
// A value is far when it differs from the model's by more than two of the
// instrument's smallest steps (two ticks, 0.04 s; two tenths of a ruler's
// centimetre, 0.2 cm) and by more than 5 % of the model's value: a stop a
// tick off or a reading a division off is fair, a wrong point of the ball
// (its centre instead of its bottom: +0.28 cm) or a missed moment is not.

#include <optional>

#include "journal/model/lab_scale.h"
#include "journal/model/measurement.h"
#include "journal/model/quantity.h"

namespace lab::journal {

inline constexpr double FarTimeS = 2 * TickSeconds;
inline constexpr double FarLengthCm = 0.2;
inline constexpr double FarShare = 0.05;

// Whether a measured time, range or height is far from the model's value.
bool FarFromModel(Quantity q, double measured, double model);

struct QuantityComparison {
  // The model's value; empty when the row has none to compare (not measured,
  // or not at the row's moment: ComparedWithTheory).
  std::optional<double> model;
  std::optional<double> modelDeviation;  // the model's value against the theory, %
  bool far = false;
};

struct ModelComparison {
  bool flown = false;  // the model gives a flight to compare with
  QuantityComparison time, range, height;

  const QuantityComparison& Of(Quantity q) const {
    return q == Quantity::Range ? range : q == Quantity::Height ? height : time;
  }
  bool AnyFar() const { return time.far || range.far || height.far; }
};

ModelComparison CompareWithModel(const Measurement& row);

}  // namespace lab::journal
