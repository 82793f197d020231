/*
 * Composes the sentences and cell texts that show a row's numbers, taking the words from the texts
 * tables and the numbers from the value formatters. CellText is the base for a single cell, and
 * SpokenCellText wraps it with the column's name and unit. SummaryText works over the whole
 * journal through the two mean deviations, while StopRefusal is the check to make before a row is
 * added.
 */
#include "journal/model/journal_sentences.h"

#include "journal/model/deviation_summary.h"
#include "journal/model/journal_limits.h"
#include "journal/model/theory.h"
#include "journal/model/value_limits.h"
#include "journal/model/value_text.h"
#include "model/theory_note.h"
#include "texts/journal_texts.h"

namespace lab::journal {

namespace {

const texts::SpokenColumn& Spoken(JournalColumn column) {
  // Indexed by the enum's value without a bounds check, so SpokenColumns needs an entry for each
  // JournalColumn, in the same order.
  return texts::SpokenColumns[static_cast<std::size_t>(column)];
}

std::string Words(std::string_view text) { return std::string(text); }

}  // namespace

std::string CellText(const Measurement& row, JournalColumn column) {
  // Asked before ColumnValue, which is empty for the moment and would leave its cell blank.
  // MomentOf also gives a word to rows that store no moment.
  if (IsMomentColumn(column)) return MomentText(MomentOf(row));
  const std::optional<double> value = ColumnValue(row, column);
  if (!value) return {};
  return IsDeviationColumn(column) ? DeviationText(*value) : ValueText(*value);
}

std::string SpokenCellText(const Measurement& row, JournalColumn column) {
  const texts::SpokenColumn& spoken = Spoken(column);
  if (IsMomentColumn(column)) return Words(spoken.name) + ": " + MomentText(MomentOf(row));
  // An empty cell is spoken as a whole phrase of its own, without the equals sign and the unit.
  if (!ColumnValue(row, column)) return Words(spoken.missing);
  return Words(spoken.name) + " = " + CellText(row, column) + Words(spoken.unit);
}

std::optional<std::string> CellTip(const Measurement& row, JournalColumn column) {
  if (IsMomentColumn(column)) return Words(texts::MomentTip);
  const Quantity q = ColumnQuantity(column);
  // Speed and angle are what the theory is computed from, so there is no theoretical value to set
  // beside them.
  if (q == Quantity::Speed || q == Quantity::Angle) return std::nullopt;
  // The measured value's column names the quantity and its unit.
  const JournalColumn measured = q == Quantity::Time    ? JournalColumn::Time
                                 : q == Quantity::Range ? JournalColumn::Range
                                                        : JournalColumn::Height;
  const double theory = TheoryValue(TheoryOf(row.speed, row.angle), q);
  return "По теории " + Words(Spoken(measured).name) + " = " + RoundedText(theory, 3) +
         Words(Spoken(measured).unit);
}

std::string SummaryText(const Journal& journal) {
  std::string parts;
  // The order here is the order of the parts in the sentence.
  const std::pair<Quantity, JournalColumn> deviations[] = {
      {Quantity::Time, JournalColumn::TimeDeviation},
      {Quantity::Range, JournalColumn::RangeDeviation},
      {Quantity::Height, JournalColumn::HeightDeviation}};
  for (const auto& [q, column] : deviations) {
    if (!parts.empty()) parts += "; ";
    const std::string_view name = Spoken(column).name;
    const MeanDeviation mean = MeanDeviationOf(journal, q);
    if (!mean.percent) {
      parts += texts::SummaryNothing(name);
      continue;
    }
    // Said beside the signed mean because opposite errors cancel there: +3 % and −3 % give a mean
    // of 0 % but a magnitude of 3 %. Both means run over the same rows, so this one has a value
    // whenever the first has.
    const MeanDeviation magnitude = MeanAbsoluteDeviationOf(journal, q);
    parts +=
        texts::SummaryPart(name, DeviationText(*mean.percent),
                           TenthsText(magnitude.percent.value_or(0)), std::to_string(mean.rows));
  }
  return texts::SummarySentence(parts);
}

// `rows` is the count before the new row: with 9,999 rows one more is accepted, with 10,000 it is
// refused. A value past its limits is reported ahead of a full journal.
std::optional<std::string> StopRefusal(const Measurement& row, std::size_t rows) {
  if (const std::optional<std::string> why = CheckRow(row)) return texts::StopRefused(*why);
  if (rows >= MaxRows) return texts::StopRefusedFull(GroupedCount(MaxRows));
  return std::nullopt;
}

std::string NewRowText(std::size_t number, const Measurement& row) {
  return texts::NewRowSentence(std::to_string(number), ValueText(row.speed), ValueText(row.angle),
                               ValueText(row.timeS),
                               row.moment ? MomentText(*row.moment) : std::string());
}

std::string StepRowText(std::size_t number, double timeS, StopMoment moment) {
  return texts::StepRowSentence(std::to_string(number), ValueText(timeS), MomentText(moment));
}

std::string GraphsNoteText() {
  return Words(texts::TheoryCurvesNote) + "\n" + TheoryNote() + " " + ScaleNote();
}

}  // namespace lab::journal
