#include "journal/model/journal_column.h"

#include "journal/model/deviation.h"

namespace lab::journal {

std::string ColumnTitle(JournalColumn column) {
  switch (column) {
    case JournalColumn::Speed: return "Vo, см/с";
    case JournalColumn::Angle: return "α, °";
    case JournalColumn::Time: return "t, с";
    case JournalColumn::Moment: return "Момент";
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
    case JournalColumn::Moment:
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

bool IsMomentColumn(JournalColumn column) { return column == JournalColumn::Moment; }

std::optional<double> ColumnValue(const Measurement& row, JournalColumn column) {
  if (IsMomentColumn(column)) return std::nullopt;
  const Quantity q = ColumnQuantity(column);
  return IsDeviationColumn(column) ? RowDeviation(row, q) : ValueOf(row, q);
}

std::string MomentText(StopMoment moment) {
  switch (moment) {
    case StopMoment::Landing: return "падение";
    case StopMoment::Top: return "верхняя точка";
    case StopMoment::InFlight: return "в полёте";
  }
  return {};
}

std::optional<StopMoment> ReadMomentText(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight})
    if (text == MomentText(m)) return m;
  return std::nullopt;
}

}  // namespace lab::journal
