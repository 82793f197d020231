#pragma once
// Numbers of the printed report in the locale's decimal separator, the same
// digits the journal's table shows.

#include <optional>
#include <string>

#include <QLocale>
#include <QString>

namespace lab::journal {

// A text of the journal's number format (written with the program's decimal
// separator) with the locale's decimal separator instead: "19,5" or "19.5".
// Also for a text that holds numbers: "при Vo = 40,5 см/с".
QString InLocale(const std::string& number, const QLocale& locale);

// A row's value as the table shows it (all its digits), a dash when empty.
QString ReportValue(std::optional<double> value, const QLocale& locale);

// A deviation in percent to one decimal with its sign, a dash when empty.
QString ReportDeviation(std::optional<double> percent, const QLocale& locale);

}  // namespace lab::journal
