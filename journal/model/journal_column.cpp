#include "journal/model/journal_column.h"

#include "journal/model/deviation.h"

namespace lab::journal {

std::string ColumnTitle(JournalColumn column) {
  switch (column) {
    case JournalColumn::Speed: return "Vo, см/с";
    case JournalColumn::Angle: return "α, °";
    case JournalColumn::Time: return "t, с";
    case JournalColumn::Range: return "L, см";
    case JournalColumn::Height: return "H, см";
    case JournalColumn::TimeDeviation: return "Δt, %";
    case JournalColumn::RangeDeviation: return "ΔL, %";
    case JournalColumn::HeightDeviation: return "ΔH, %";
  }
  return {};
}

Quantity ColumnQuantity(JournalColumn column) {
  switch (column) {
    case JournalColumn::Speed: return Quantity::Speed;
    case JournalColumn::Angle: return Quantity::Angle;
    case JournalColumn::Time:
    case JournalColumn::TimeDeviation: return Quantity::Time;
    case JournalColumn::Range:
    case JournalColumn::RangeDeviation: return Quantity::Range;
    case JournalColumn::Height:
    case JournalColumn::HeightDeviation: return Quantity::Height;
  }
  return Quantity::Speed;
}

bool IsDeviationColumn(JournalColumn column) {
  return column == JournalColumn::TimeDeviation || column == JournalColumn::RangeDeviation ||
         column == JournalColumn::HeightDeviation;
}

std::optional<double> ColumnValue(const Measurement& row, JournalColumn column) {
  const Quantity q = ColumnQuantity(column);
  return IsDeviationColumn(column) ? RowDeviation(row, q) : ValueOf(row, q);
}

}  // namespace lab::journal
