/*
 * Builds the journal's CSV in memory: the mark, a header, then a line per measurement. The
 * separator is chosen once from the decimal sign and used for every cell and line. Header and rows
 * walk the columns in the same numeric order and then add pupil and class, so a change to one
 * needs the same change to the other.
 */
#include "journal/format/journal_csv.h"

#include <vector>

#include "journal/format/csv_cells.h"
#include "journal/model/journal_column.h"
#include "texts/journal_texts.h"

namespace lab::journal {

std::string JournalCsvBytes(const Journal& journal, std::string_view decimal) {
  const char separator = CsvSeparatorFor(decimal);
  std::string out(CsvByteOrderMark);
  std::vector<std::string> header;
  header.reserve(JournalColumnCount + 2);
  for (int c = 0; c < JournalColumnCount; ++c)
    header.push_back(CsvField(ColumnTitle(static_cast<JournalColumn>(c)), separator));
  header.push_back(CsvField(texts::PupilHeading, separator));
  header.push_back(CsvField(texts::ClassHeading, separator));
  AppendCsvLine(out, header, separator);

  // Both cells are the same on each line, so they are made once, with the guard against formulas.
  const std::string pupil = CsvTextField(journal.pupil, separator);
  const std::string className = CsvTextField(journal.className, separator);
  std::vector<std::string> fields;
  for (const Measurement& row : journal.rows) {
    fields.clear();
    for (int c = 0; c < JournalColumnCount; ++c) {
      const auto column = static_cast<JournalColumn>(c);
      if (IsMomentColumn(column)) {
        fields.push_back(CsvField(MomentText(MomentOf(row)), separator));
        continue;
      }
      const std::optional<double> value = ColumnValue(row, column);
      // A value that is absent still takes its cell, or the later columns would shift left.
      fields.push_back(
          value ? CsvField(CsvNumber(*value, IsDeviationColumn(column), decimal), separator)
                : std::string());
    }
    fields.push_back(pupil);
    fields.push_back(className);
    AppendCsvLine(out, fields, separator);
  }
  return out;
}

}  // namespace lab::journal
