/*
 * Formats numbers for print, with a dash where the optional is empty; a value of 0 is present and
 * goes through as a number.
 */
#include "journal/report/report_text.h"

#include "journal/model/value_text.h"

namespace lab::journal {

namespace {

const QString Dash = QStringLiteral("—");

}  // namespace

std::string SeparatorOf(const QLocale& locale) {
  const QString separator = locale.decimalPoint();
  // A locale that gives no decimal point falls back to a full stop, or 9.8 would read as 98.
  return separator.isEmpty() ? std::string(".") : separator.toStdString();
}

QString ReportValue(std::optional<double> value, const QLocale& locale) {
  return value ? QString::fromStdString(ValueText(*value, SeparatorOf(locale))) : Dash;
}

QString ReportDeviation(std::optional<double> percent, const QLocale& locale) {
  return percent ? QString::fromStdString(DeviationText(*percent, SeparatorOf(locale))) : Dash;
}

}  // namespace lab::journal
