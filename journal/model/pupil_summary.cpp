/*
 * Condenses one journal into a summary, and finds how far the lab's own flight strays from the
 * theory over the procedure. SummarizePupil takes the covered steps from StepsCoveredBy and the
 * pupil's means from MeanDeviationOf, then walks the rows for the model's means. ProcedureSpread
 * needs no journal: it runs the procedure's launches through ModelReadingOf and TheoryOf.
 */
#include "journal/model/pupil_summary.h"

#include <algorithm>

#include "journal/model/deviation.h"
#include "journal/model/model_comparison.h"
#include "journal/model/model_reading.h"
#include "journal/model/speed_choice.h"
#include "journal/model/theory.h"

namespace lab::journal {

namespace {

bool AnyRow(const Journal& journal, double speed, double angle) {
  return std::any_of(journal.rows.begin(), journal.rows.end(), [&](const Measurement& r) {
    return SameValue(r.speed, speed) && SameValue(r.angle, angle);
  });
}

}  // namespace

StepsCovered StepsCoveredBy(const Journal& journal) {
  StepsCovered steps;
  // Empty when the journal has no rows; the list of angles then stays empty too.
  steps.angleSpeed = DefaultSpeed(journal);
  if (steps.angleSpeed)
    for (const double angle : ProcedureAngles)
      if (AnyRow(journal, *steps.angleSpeed, angle)) steps.angles.push_back(angle);
  for (const double speed : ProcedureSpeeds)
    if (AnyRow(journal, speed, SpeedGraphAngle)) steps.speeds.push_back(speed);
  for (const Measurement& row : journal.rows) {
    // The height is tested for presence, not size, so a height of 0 counts; one noted at another
    // moment does not.
    steps.top = steps.top || (MomentOf(row) == StopMoment::Top && row.heightCm);
    steps.landing = steps.landing || (MomentOf(row) == StopMoment::Landing && row.rangeCm);
  }
  steps.conclusions = journal.conclusions.find_first_not_of(" \t\r\n") != std::string::npos;
  return steps;
}

ModelSpread ProcedureSpread() {
  std::vector<std::pair<double, double>> flights;
  // 40 cm/s at 45° is in both lists, so that flight runs twice among the nine; a least and a
  // largest are unchanged by a repeat.
  for (const double angle : ProcedureAngles) flights.emplace_back(40.0, angle);
  for (const double speed : ProcedureSpeeds) flights.emplace_back(speed, SpeedGraphAngle);
  std::optional<DeviationRange> time, range, height;
  const auto widen = [](std::optional<DeviationRange>& s, std::optional<double> d) {
    if (!d) return;
    // The first deviation sets both ends, so the range does not start from 0: 2 and then 5 give 2
    // to 5.
    if (!s) s = DeviationRange{*d, *d};
    s->least = std::min(s->least, *d);
    s->largest = std::max(s->largest, *d);
  };
  for (const auto& [speed, angle] : flights) {
    const std::optional<ModelReading> reading = ModelReadingOf(speed, angle);
    if (!reading) continue;
    const Theory theory = TheoryOf(speed, angle);
    widen(time, DeviationPercent(reading->landingTimeS, theory.timeS));
    widen(range, DeviationPercent(reading->rangeCm, theory.rangeCm));
    widen(height, DeviationPercent(reading->heightCm, theory.heightCm));
  }
  return {time.value_or(DeviationRange{}), range.value_or(DeviationRange{}),
          height.value_or(DeviationRange{})};
}

PupilSummary SummarizePupil(const Journal& journal) {
  PupilSummary summary;
  summary.rows = static_cast<int>(journal.rows.size());
  summary.steps = StepsCoveredBy(journal);
  summary.time = MeanDeviationOf(journal, Quantity::Time);
  summary.range = MeanDeviationOf(journal, Quantity::Range);
  summary.height = MeanDeviationOf(journal, Quantity::Height);

  // The model's deviations over the rows whose own deviation counts in the
  // pupil's mean.
  const Quantity quantities[] = {Quantity::Time, Quantity::Range, Quantity::Height};
  std::optional<double>* modelMeans[] = {&summary.modelTime, &summary.modelRange,
                                         &summary.modelHeight};
  double sums[3] = {0, 0, 0};
  int counts[3] = {0, 0, 0};
  for (const Measurement& row : journal.rows) {
    const ModelComparison comparison = CompareWithModel(row);
    if (comparison.AnyFar()) ++summary.farRows;
    for (int i = 0; i < 3; ++i) {
      const std::optional<double> model = comparison.Of(quantities[i]).modelDeviation;
      // Both deviations must exist, so that the model's mean covers no row the pupil's mean leaves
      // out.
      if (model && RowDeviation(row, quantities[i])) {
        sums[i] += *model;
        ++counts[i];
      }
    }
  }
  // A quantity with no counted row keeps its mean empty instead of dividing by zero.
  for (int i = 0; i < 3; ++i)
    if (counts[i] > 0) *modelMeans[i] = sums[i] / counts[i];
  return summary;
}

}  // namespace lab::journal
