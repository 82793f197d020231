#pragma once
// The locale's part of the CSV exports (journal/format/csv_cells.h): the
// decimal separator a spreadsheet of the user's locale reads.

#include <QLocale>
#include <string>

namespace lab::journal {

// The locale's decimal separator as one character in UTF-8 (a full stop for
// the locales, none in use, whose separator is longer: a spreadsheet would
// not read it).
std::string CsvDecimal(const QLocale& locale);

}  // namespace lab::journal
