#pragma once
// The cells of the journal's CSV files, as a spreadsheet of the locale reads
// them: numbers with the locale's decimal separator, fields quoted where
// needed, and the pupil's texts kept from being read as formulas.

#include <QChar>
#include <QLocale>
#include <QString>

namespace lab::journal {

// The field separator: ';' where the locale writes a decimal comma (a
// Russian spreadsheet expects it), ',' otherwise.
QChar CsvSeparator(const QLocale& locale);

// The locale's decimal separator as one character (a full stop for the
// locales, none in use, whose separator is longer: a spreadsheet would not
// read it).
QChar CsvDecimal(const QLocale& locale);

// A number as a spreadsheet reads one: fixed notation with the fewest digits
// that read back to it (a deviation rounded to the one decimal the window and
// the report show, RoundedDeviation), `decimal` as the separator, no groups,
// '-' for a negative one and no '+'.
QString CsvNumber(double value, bool deviation, QChar decimal);

// Quoted when it holds the separator, a quote or a line break.
QString CsvField(QString text, QChar separator);

// A text of the pupil's (or a file's name): one that a spreadsheet would
// read as a formula (=, +, -, @, a tab or CR first) gets an apostrophe
// first, then it is quoted if needed.
QString CsvTextField(QString text, QChar separator);

}  // namespace lab::journal
