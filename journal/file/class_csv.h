#pragma once
// The class view as a table for a spreadsheet (journal/format/class_csv.h)
// in the user's locale, and its export to a file.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

#include "journal/file/class_files.h"

namespace lab::journal {

// ClassCsvBytes of the files in the order given, with the locale's decimal
// separator: the file's name, the pupil's name and class (as ClassKey spells
// it), the number of rows, the steps covered, the mean deviations of t, L
// and H beside the model's own for the same rows, the rows far from the
// model's; a file that could not be read has its name and, in the last
// column, the reason.
QByteArray ClassCsv(const std::vector<PupilFile>& files, const QLocale& locale);

// Writes ClassCsv atomically; "" or a Russian sentence naming the file and
// the problem.
QString ExportClassCsv(const std::vector<PupilFile>& files, const QLocale& locale,
                       const QString& path);

}  // namespace lab::journal
