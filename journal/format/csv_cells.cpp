/*
 * Turns values and texts into CSV cells and joins finished cells into lines. Quoting depends on
 * the separator, so one separator has to serve a whole file, for its cells and its lines alike;
 * joining adds no quotes of its own.
 */
#include "journal/format/csv_cells.h"

#include "journal/format/number_forms.h"
#include "journal/model/value_text.h"

namespace lab::journal {

char CsvSeparatorFor(std::string_view decimal) { return decimal == "," ? ';' : ','; }

std::string CsvNumber(double value, bool deviation, std::string_view decimal) {
  std::string text = deviation ? FixedText(RoundedDeviation(value), 1) : FixedShortestText(value);
  // A small negative deviation such as -0.04 can round to "-0.0"; only the sign goes, the digits
  // stay.
  if (text == "-0.0" || text == "-0") text.erase(0, 1);
  if (const std::size_t point = text.find('.'); point != std::string::npos)
    text.replace(point, 1, decimal);
  return text;
}

std::string CsvField(std::string_view text, char separator) {
  if (text.find_first_of(std::string{separator, '"', '\n', '\r'}) == std::string_view::npos)
    return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

std::string CsvTextField(std::string_view text, char separator) {
  constexpr std::string_view FormulaStarts = "=+-@\t\r";
  // The apostrophe goes in before the quoting and so lands inside the quotes: with ';' the text
  // =1;2 becomes "'=1;2".
  if (!text.empty() && FormulaStarts.find(text.front()) != std::string_view::npos)
    return CsvField("'" + std::string(text), separator);
  return CsvField(text, separator);
}

void AppendCsvLine(std::string& out, const std::vector<std::string>& fields, char separator) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += separator;
    out += fields[i];
  }
  out += "\r\n";
}

}  // namespace lab::journal
