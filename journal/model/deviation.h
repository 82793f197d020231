#pragma once
// How far a measured value lies from the theory: (measured − theory) / theory
// in percent. None when nothing was measured or the theory is 0 (the range
// at 0° and 90°, everything at 0°), where no percentage means anything.

#include <optional>

#include "journal/model/measurement.h"
#include "journal/model/quantity.h"

namespace lab::journal {

std::optional<double> DeviationPercent(std::optional<double> measured, double theory);

// Whether a row's time, range or height is compared with the theory, by the
// moment the row records: at the landing all three (the whole flight), at
// the top the time (with the rise's) and the height, in flight none.
bool ComparedWithTheory(const Measurement& row, Quantity q);

// The deviation of a row's time, range or height from the theory of its
// launch, where it is compared (ComparedWithTheory).
std::optional<double> RowDeviation(const Measurement& row, Quantity q);

}  // namespace lab::journal
