/*
 * Sets a row beside the model's own flight for the same speed and angle. CompareWithModel gets
 * that flight once, then for each quantity that is measured and comparable fills in the model's
 * value, its deviation from the theory and the far mark.
 */
#include "journal/model/model_comparison.h"

#include <algorithm>
#include <cmath>

#include "journal/model/deviation.h"
#include "journal/model/model_reading.h"
#include "journal/model/theory.h"

namespace lab::journal {

bool FarFromModel(Quantity q, double measured, double model) {
  const double step = q == Quantity::Time ? FarTimeS : FarLengthCm;
  // A little slack, so that exactly two steps off (0.74 against 0.7 in
  // binary) is not far.
  const double allowed = std::max(step, FarShare * std::fabs(model)) * (1 + 1e-9);
  return std::fabs(measured - model) > allowed;
}

ModelComparison CompareWithModel(const Measurement& row) {
  ModelComparison comparison;
  const std::optional<ModelReading> reading = ModelReadingOf(row.speed, row.angle);
  if (!reading) return comparison;
  comparison.flown = true;
  const Theory theory = TheoryOf(row.speed, row.angle);
  for (const Quantity q : {Quantity::Time, Quantity::Range, Quantity::Height}) {
    const std::optional<double> measured = ValueOf(row, q);
    // A skipped quantity keeps its empty values and is not far, so it cannot set off AnyFar.
    if (!measured || !ComparedWithTheory(row, q)) continue;
    QuantityComparison& c = q == Quantity::Range    ? comparison.range
                            : q == Quantity::Height ? comparison.height
                                                    : comparison.time;
    c.model = ModelValue(*reading, row, q);
    double theoryValue = TheoryValue(theory, q);
    // The same halving as in RowDeviation, so that the model's percentage and the pupil's are
    // measured from one theoretical time.
    if (q == Quantity::Time && MomentOf(row) == StopMoment::Top) theoryValue /= 2;  // the rise
    c.modelDeviation = DeviationPercent(c.model, theoryValue);
    c.far = FarFromModel(q, *measured, *c.model);
  }
  return comparison;
}

}  // namespace lab::journal
