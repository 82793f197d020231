/*
 * Builds a class table as CSV bytes: a byte order mark, a line of titles, then one line for each
 * ClassCsvLine in the order given. The decimal mark decides the separator, and both go into the
 * formatting of the fields. A journal that was read fills the columns from its summary; one that
 * was not leaves them empty and gives its error in the last.
 */
#include "journal/format/class_csv.h"

#include <iterator>

#include "journal/format/class_words.h"
#include "journal/format/csv_cells.h"

namespace lab::journal {

namespace {

// The order here is the order of the fields built below, and the size sets the width of an error
// line. A new column needs its place in both lists.
const char* const Header[] = {
    "Файл",
    "Ученик",
    "Класс",
    "Строк",
    "Vo для углов, см/с",
    "Углы (шаг 4)",
    "Скорости при 45° (шаг 8)",
    "Верхняя точка",
    "Падение",
    "Выводы",
    "Δt, %",
    "Δt модели, %",
    "ΔL, %",
    "ΔL модели, %",
    "ΔH, %",
    "ΔH модели, %",
    "Строк далеко от модели",
    "Не прочитан",
};

}  // namespace

std::string ClassCsvBytes(const std::vector<ClassCsvLine>& lines, std::string_view decimal) {
  const char separator = CsvSeparatorFor(decimal);
  // A missing value becomes an empty field, so it is not mistaken for a measured 0.
  const auto number = [&](std::optional<double> value, bool deviation) {
    return value ? CsvField(CsvNumber(*value, deviation, decimal), separator) : std::string();
  };
  const auto text = [&](std::string_view t) { return CsvTextField(t, separator); };

  std::string out(CsvByteOrderMark);
  std::vector<std::string> fields;
  for (const char* title : Header) fields.push_back(CsvField(title, separator));
  AppendCsvLine(out, fields, separator);

  for (const ClassCsvLine& line : lines) {
    fields = {text(line.fileName)};
    if (line.journal == nullptr) {
      // Pads with empty fields up to the last column: of 18 titles, 17 fields stand before the
      // error.
      fields.resize(std::size(Header) - 1);
      fields.push_back(text(line.error));
      AppendCsvLine(out, fields, separator);
      continue;
    }
    // A line with a journal must have a summary too; it is not checked here.
    const PupilSummary& s = *line.summary;
    // These are the 17 fields after the file name; the empty one at the end stands under the
    // error's title.
    const std::vector<std::string> read = {text(line.journal->pupil),
                                           text(line.classKey),
                                           std::to_string(s.rows),
                                           number(s.steps.angleSpeed, false),
                                           text(AnglesText(s.steps)),
                                           text(SpeedsText(s.steps)),
                                           YesNo(s.steps.top),
                                           YesNo(s.steps.landing),
                                           YesNo(s.steps.conclusions),
                                           number(s.time.percent, true),
                                           number(s.modelTime, true),
                                           number(s.range.percent, true),
                                           number(s.modelRange, true),
                                           number(s.height.percent, true),
                                           number(s.modelHeight, true),
                                           std::to_string(s.farRows),
                                           std::string()};
    fields.insert(fields.end(), read.begin(), read.end());
    AppendCsvLine(out, fields, separator);
  }
  return out;
}

}  // namespace lab::journal
