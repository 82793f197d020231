#pragma once
// The columns of the journal's table, in the order shown: the five values of
// a row with the moment its time records, and the deviations of the three
// measured ones from the theory.

#include <optional>
#include <string>
#include <string_view>

#include "journal/model/measurement.h"
#include "journal/model/quantity.h"

namespace lab::journal {

enum class JournalColumn {
  Speed,
  Angle,
  Time,
  Moment,
  Range,
  Height,
  TimeDeviation,
  RangeDeviation,
  HeightDeviation,
};

inline constexpr int JournalColumnCount = 9;

// The column's heading with its unit: "Vo, см/с", "ΔL, %", "Момент".
std::string ColumnTitle(JournalColumn column);

// The quantity a column shows or compares with the theory (the moment's
// column: the time, which it qualifies).
Quantity ColumnQuantity(JournalColumn column);

bool IsDeviationColumn(JournalColumn column);
bool IsMomentColumn(JournalColumn column);

// The number a row shows in a column (none for an empty cell and for the
// moment, which is a word).
std::optional<double> ColumnValue(const Measurement& row, JournalColumn column);

// The moment as the table, the CSV and the report write it: «падение»,
// «верхняя точка», «в полёте».
std::string MomentText(StopMoment moment);

// One of the three words (spaces around it allowed); empty for any other
// text.
std::optional<StopMoment> ReadMomentText(std::string_view text);

}  // namespace lab::journal
