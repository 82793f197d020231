#pragma once
// The summary of the journal's deviations for the pupil's conclusions: for
// each measured quantity, the mean deviation from the theory over the rows
// that have one.

#include <optional>

#include "journal/model/journal.h"
#include "journal/model/quantity.h"

namespace lab::journal {

struct MeanDeviation {
  std::optional<double> percent;  // empty when no row has a deviation of this quantity
  int rows = 0;                   // how many rows the mean is taken over
};

// The mean of the signed deviations of time, range or height (speed and
// angle have none).
MeanDeviation MeanDeviationOf(const Journal& journal, Quantity q);

// The mean of the deviations' magnitudes: how far the measurements lie from
// the theory whichever way.
MeanDeviation MeanAbsoluteDeviationOf(const Journal& journal, Quantity q);

}  // namespace lab::journal
