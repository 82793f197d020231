#include "journal/report/report_text.h"

#include "journal/model/value_text.h"
#include "model/number_text.h"

namespace lab::journal {

namespace {

const QString Dash = QStringLiteral("—");

}  // namespace

QString InLocale(const std::string& number, const QLocale& locale) {
  QString text = QString::fromStdString(number);
  const QString ours = QString::fromStdString(DecimalSeparator());
  const QString theirs = locale.decimalPoint();
  if (ours == theirs) return text;
  // Only a separator between digits: a text around the numbers ("Угол α, °")
  // keeps its punctuation.
  for (qsizetype at = text.indexOf(ours); at >= 0; at = text.indexOf(ours, at + theirs.size())) {
    const qsizetype after = at + ours.size();
    if (at > 0 && text[at - 1].isDigit() && after < text.size() && text[after].isDigit())
      text.replace(at, ours.size(), theirs);
  }
  return text;
}

QString ReportValue(std::optional<double> value, const QLocale& locale) {
  return value ? InLocale(ValueText(*value), locale) : Dash;
}

QString ReportDeviation(std::optional<double> percent, const QLocale& locale) {
  return percent ? InLocale(DeviationText(*percent), locale) : Dash;
}

}  // namespace lab::journal
