#pragma once
// Numbers of the printed report in the locale's decimal separator, the same
// digits the journal's table shows, each formatted once with that separator.

#include <optional>
#include <string>

#include <QLocale>
#include <QString>

namespace lab::journal {

// The locale's decimal separator, as the number texts take it (UTF-8).
std::string SeparatorOf(const QLocale& locale);

// A row's value as the table shows it (all its digits), a dash when empty.
QString ReportValue(std::optional<double> value, const QLocale& locale);

// A deviation in percent to one decimal with its sign, a dash when empty.
QString ReportDeviation(std::optional<double> percent, const QLocale& locale);

}  // namespace lab::journal
