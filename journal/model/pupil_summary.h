#pragma once
// One pupil's journal as a teacher looks over a class: how many rows, which
// steps of the procedure it covers, the mean deviations from the theory
// beside the model's own for the same rows, and how many rows lie far from
// what the lab's flight gives.

#include <optional>
#include <vector>

#include "journal/model/deviation_summary.h"
#include "journal/model/journal.h"

namespace lab::journal {

// The angles of steps 1 to 4 (45° first, then 15, 30, 60 and 75 at the same
// speed) and the speeds of step 8 (10, 20 and 30 cm/s at 45°, beside the
// 40 of step 2).
inline constexpr double ProcedureAngles[] = {15, 30, 45, 60, 75};
inline constexpr double ProcedureSpeeds[] = {10, 20, 30, 40};

struct StepsCovered {
  std::optional<double> angleSpeed;  // the speed the angles count at: that of the most rows
  std::vector<double> angles;        // the procedure's angles with a row at that speed
  std::vector<double> speeds;        // the procedure's speeds with a row at 45°
  bool top = false;                  // a row at the top with a height
  bool landing = false;              // a row at the landing with a range
  bool conclusions = false;          // the conclusions are written
};

StepsCovered StepsCoveredBy(const Journal& journal);

// The least and the largest deviation from the theory that the model alone
// gives, over the procedure's flights (its angles at 40 cm/s, its speeds at
// 45°), for the landing's time and range and the top's height.
struct DeviationRange {
  double least = 0, largest = 0;
};
struct ModelSpread {
  DeviationRange time, range, height;
};
ModelSpread ProcedureSpread();

struct PupilSummary {
  int rows = 0;
  StepsCovered steps;
  // The pupil's mean deviations from the theory, and the model's own over
  // the same rows (empty where no row has one).
  MeanDeviation time, range, height;
  std::optional<double> modelTime, modelRange, modelHeight;
  int farRows = 0;  // rows with a value far from the model's
};

PupilSummary SummarizePupil(const Journal& journal);

}  // namespace lab::journal
