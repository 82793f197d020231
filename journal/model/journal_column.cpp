/*
 * Maps the table's columns to quantities, cell values and words. ColumnValue builds on the other
 * functions: the column's quantity is found first, then read from the row or compared with the
 * theory.
 */
#include "journal/model/journal_column.h"

#include "journal/model/deviation.h"
#include "texts/journal_texts.h"

namespace lab::journal {

std::string ColumnTitle(JournalColumn column) {
  // The enum's value is the index, so the headings must stand in the order of JournalColumn; at()
  // throws if there are too few.
  return std::string(texts::ColumnHeadings.at(static_cast<std::size_t>(column)));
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
  // Must come first: ColumnQuantity answers Time for this column, so the moment's cell would
  // otherwise show the row's time.
  if (IsMomentColumn(column)) return std::nullopt;
  const Quantity q = ColumnQuantity(column);
  return IsDeviationColumn(column) ? RowDeviation(row, q) : ValueOf(row, q);
}

std::string MomentText(StopMoment moment) {
  switch (moment) {
    case StopMoment::Landing: return std::string(texts::LandingWord);
    case StopMoment::Top: return std::string(texts::TopWord);
    case StopMoment::InFlight: return std::string(texts::InFlightWord);
  }
  return {};
}

std::optional<StopMoment> ReadMomentText(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  // The second search cannot fail, since a character other than a space was found above. Only
  // plain spaces are trimmed, and the word itself must match exactly, case included.
  text = text.substr(first, text.find_last_not_of(' ') - first + 1);
  for (const StopMoment m : {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight})
    if (text == MomentText(m)) return m;
  return std::nullopt;
}

}  // namespace lab::journal
