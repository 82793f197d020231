#pragma once
// The columns of the journal's table, in the order shown: the five values of
// a row and the deviations of the three measured ones from the theory.

#include <optional>
#include <string>

#include "journal/model/measurement.h"
#include "journal/model/quantity.h"

namespace lab::journal {

enum class JournalColumn {
  Speed,
  Angle,
  Time,
  Range,
  Height,
  TimeDeviation,
  RangeDeviation,
  HeightDeviation,
};

inline constexpr int JournalColumnCount = 8;

// The column's heading with its unit: "Vo, см/с", "ΔL, %".
std::string ColumnTitle(JournalColumn column);

// The quantity a column shows or compares with the theory.
Quantity ColumnQuantity(JournalColumn column);

bool IsDeviationColumn(JournalColumn column);

// The number a row shows in a column (none for an empty cell).
std::optional<double> ColumnValue(const Measurement& row, JournalColumn column);

}  // namespace lab::journal
