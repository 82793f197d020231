/*
 * Turns the files of a class into table lines, lets ClassCsvBytes spell them with the locale's
 * decimal separator, and saves the bytes atomically.
 */
#include "journal/file/class_csv.h"

#include "journal/file/csv_locale.h"
#include "journal/file/save_file.h"
#include "journal/format/class_csv.h"

namespace lab::journal {

QByteArray ClassCsv(const std::vector<PupilFile>& files, const QLocale& locale) {
  std::vector<ClassCsvLine> lines;
  lines.reserve(files.size());
  // A line points into its PupilFile instead of copying the journal and summary, so `files` must
  // stay unchanged until the bytes are built. A null journal marks a file that could not be read.
  for (const PupilFile& file : files)
    lines.push_back({file.fileName.toStdString(), file.journal ? &*file.journal : nullptr,
                     file.error.toStdString(), file.classKey.toStdString(), &file.summary});
  return QByteArray::fromStdString(ClassCsvBytes(lines, CsvDecimal(locale)));
}

QString ExportClassCsv(const std::vector<PupilFile>& files, const QLocale& locale,
                       const QString& path) {
  return SaveFileAtomically(ClassCsv(files, locale), path, QStringLiteral("таблицу класса"));
}

}  // namespace lab::journal
