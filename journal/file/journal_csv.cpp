#include "journal/file/journal_csv.h"

#include <QStringList>
#include <cmath>

#include "journal/file/save_file.h"
#include "journal/model/journal_column.h"
#include "journal/model/value_text.h"

namespace lab::journal {

namespace {

// A number as a spreadsheet reads one: fixed notation with the fewest
// digits that read back to it (a deviation rounded to the one decimal the
// window and the report show), the locale's decimal separator, no groups,
// '-' for a negative one and no '+'.
QString NumberText(double value, bool deviation, QChar decimal) {
  QString text = deviation ? QString::number(RoundedDeviation(value), 'f', 1)
                           : QString::number(value, 'f', QLocale::FloatingPointShortest);
  if (text == QLatin1String("-0.0") || text == QLatin1String("-0")) text.remove(0, 1);
  return text.replace(QLatin1Char('.'), decimal);
}

// Quoted when it holds the separator, a quote or a line break.
QString Field(QString text, QChar separator) {
  if (text.contains(separator) || text.contains(QLatin1Char('"')) ||
      text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
    text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) +
           QLatin1Char('"');
  return text;
}

// A text of the pupil's: one that a spreadsheet would read as a formula gets
// an apostrophe first, then it is quoted if needed.
QString TextField(QString text, QChar separator) {
  static const QString FormulaStarts = QStringLiteral("=+-@\t\r");
  if (!text.isEmpty() && FormulaStarts.contains(text.front())) text.prepend(QLatin1Char('\''));
  return Field(text, separator);
}

}  // namespace

QChar CsvSeparator(const QLocale& locale) {
  return locale.decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray JournalCsv(const Journal& journal, const QLocale& locale) {
  const QChar separator = CsvSeparator(locale);
  // A decimal point of several characters (none in use) would not survive
  // a spreadsheet; those locales get the full stop.
  const QString point = locale.decimalPoint();
  const QChar decimal = point.size() == 1 ? point.front() : QLatin1Char('.');
  const QString pupil = QString::fromStdString(journal.pupil);
  const QString className = QString::fromStdString(journal.className);

  QStringList header;
  for (int c = 0; c < JournalColumnCount; ++c)
    header << Field(QString::fromStdString(ColumnTitle(static_cast<JournalColumn>(c))), separator);
  header << Field(QStringLiteral("Фамилия, имя"), separator)
         << Field(QStringLiteral("Класс"), separator);
  QString out = header.join(separator) + QLatin1String("\r\n");

  for (const Measurement& row : journal.rows) {
    QStringList fields;
    for (int c = 0; c < JournalColumnCount; ++c) {
      const auto column = static_cast<JournalColumn>(c);
      const std::optional<double> value = ColumnValue(row, column);
      fields << (value ? Field(NumberText(*value, IsDeviationColumn(column), decimal), separator)
                       : QString());
    }
    fields << TextField(pupil, separator) << TextField(className, separator);
    out += fields.join(separator) + QLatin1String("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString ExportCsv(const Journal& journal, const QLocale& locale, const QString& path) {
  return SaveFileAtomically(JournalCsv(journal, locale), path, QStringLiteral("таблицу CSV"));
}

}  // namespace lab::journal
