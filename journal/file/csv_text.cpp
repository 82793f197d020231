/*
 * Spells single CSV cells with a separator and decimal sign that the caller passes in. A text is
 * handled in two steps, the apostrophe first and the quotes after it, so that the apostrophe ends
 * up inside the quotes.
 */
#include "journal/file/csv_text.h"

#include "journal/model/value_text.h"

namespace lab::journal {

QChar CsvSeparator(const QLocale& locale) {
  return locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QChar CsvDecimal(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  return point.size() == 1 ? point.front() : QLatin1Char('.');
}

QString CsvNumber(double value, bool deviation, QChar decimal) {
  QString text = deviation ? QString::number(RoundedDeviation(value), 'f', 1)
                           : QString::number(value, 'f', QLocale::FloatingPointShortest);
  // A small negative deviation can round to "-0.0"; its minus is dropped. This compares with a
  // full stop, so it must come before the decimal sign is replaced.
  if (text == QLatin1String("-0.0") || text == QLatin1String("-0")) text.remove(0, 1);
  return text.replace(QLatin1Char('.'), decimal);
}

QString CsvField(QString text, QChar separator) {
  // Quotes inside are doubled before the outer pair is added: а"б becomes "а""б".
  if (text.contains(separator) || text.contains(QLatin1Char('"')) ||
      text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
    text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) +
           QLatin1Char('"');
  return text;
}

QString CsvTextField(QString text, QChar separator) {
  static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
  // Only the first character counts: "-5" becomes "'-5", while "5-5" stays as it is.
  if (!text.isEmpty() && FormulaStarts.contains(text.front())) text.prepend(QLatin1Char('\''));
  return CsvField(text, separator);
}

}  // namespace lab::journal
