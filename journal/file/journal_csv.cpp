#include "journal/file/journal_csv.h"

#include <QStringList>
#include <cmath>

#include "journal/file/csv_text.h"
#include "journal/file/save_file.h"
#include "journal/model/journal_column.h"

namespace lab::journal {

QByteArray JournalCsv(const Journal& journal, const QLocale& locale) {
  const QChar separator = CsvSeparator(locale);
  const QChar decimal = CsvDecimal(locale);
  const QString pupil = QString::fromStdString(journal.pupil);
  const QString className = QString::fromStdString(journal.className);

  QStringList header;
  for (int c = 0; c < JournalColumnCount; ++c)
    header << CsvField(QString::fromStdString(ColumnTitle(static_cast<JournalColumn>(c))),
                       separator);
  header << CsvField(QStringLiteral("Фамилия, имя"), separator)
         << CsvField(QStringLiteral("Класс"), separator);
  QString out = header.join(separator) + QLatin1String("\r\n");

  for (const Measurement& row : journal.rows) {
    QStringList fields;
    for (int c = 0; c < JournalColumnCount; ++c) {
      const auto column = static_cast<JournalColumn>(c);
      if (IsMomentColumn(column)) {
        fields << CsvField(QString::fromStdString(MomentText(MomentOf(row))), separator);
        continue;
      }
      const std::optional<double> value = ColumnValue(row, column);
      fields << (value ? CsvField(CsvNumber(*value, IsDeviationColumn(column), decimal), separator)
                       : QString());
    }
    fields << CsvTextField(pupil, separator) << CsvTextField(className, separator);
    out += fields.join(separator) + QLatin1String("\r\n");
  }
  return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

QString ExportCsv(const Journal& journal, const QLocale& locale, const QString& path) {
  return SaveFileAtomically(JournalCsv(journal, locale), path, QStringLiteral("таблицу CSV"));
}

}  // namespace lab::journal
