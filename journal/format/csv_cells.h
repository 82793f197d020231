#pragma once
// The cells of the journal's CSV files, as a spreadsheet of the user's
// locale reads them: numbers with the locale's decimal separator, fields
// quoted where needed, and the pupil's texts kept from being read as
// formulas. Texts are UTF-8; `decimal` is the locale's decimal separator,
// one character.

#include <string>
#include <string_view>
#include <vector>

namespace lab::journal {

// The field separator: ';' where the locale writes a decimal comma (a
// Russian spreadsheet expects it), ',' otherwise.
char CsvSeparatorFor(std::string_view decimal);

// A number as a spreadsheet reads one: fixed notation with the fewest digits
// that read back to it (a deviation rounded to the one decimal the window and
// the report show, RoundedDeviation), `decimal` as the separator, no groups,
// '-' for a negative one and no '+'; never a minus before a zero ("-0.0" is
// "0.0").
std::string CsvNumber(double value, bool deviation, std::string_view decimal);

// Quoted, its quotes doubled, when it holds the separator, a quote or a line
// break.
std::string CsvField(std::string_view text, char separator);

// A text of the pupil's (or a file's name): one that a spreadsheet would
// read as a formula (=, +, -, @, a tab or CR first) gets an apostrophe
// first, then it is quoted if needed.
std::string CsvTextField(std::string_view text, char separator);

// The byte order mark that starts every CSV file, so that a spreadsheet
// knows the encoding.
inline constexpr std::string_view CsvByteOrderMark = "\xEF\xBB\xBF";

// Appends one line: the fields, each already a cell, with the separator
// between them and CR LF after them.
void AppendCsvLine(std::string& out, const std::vector<std::string>& fields, char separator);

}  // namespace lab::journal
