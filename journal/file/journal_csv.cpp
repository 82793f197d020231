/*
 * Connects the Qt side to the Qt-free table format: the locale is reduced to its decimal
 * separator, the finished string becomes a byte array, and the export returns SaveFileAtomically's
 * message unchanged.
 */
#include "journal/file/journal_csv.h"

#include "journal/file/csv_locale.h"
#include "journal/file/save_file.h"
#include "journal/format/journal_csv.h"

namespace lab::journal {

QByteArray JournalCsv(const Journal& journal, const QLocale& locale) {
  return QByteArray::fromStdString(JournalCsvBytes(journal, CsvDecimal(locale)));
}

QString ExportCsv(const Journal& journal, const QLocale& locale, const QString& path) {
  return SaveFileAtomically(JournalCsv(journal, locale), path, QStringLiteral("таблицу CSV"));
}

}  // namespace lab::journal
