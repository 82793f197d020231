#pragma once
// The class view as a table for a spreadsheet: one line per pupil's file,
// by the same rules as the journal's own CSV (UTF-8 with a byte order mark,
// CR LF, the locale's separators, quoting, no formulas from the pupils'
// texts).

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <vector>

#include "journal/file/class_files.h"

namespace lab::journal {

// A header line, then a line per file in the order given: the file's name,
// the pupil's name and class (as ClassKey spells it), the number of rows,
// the steps covered, the mean deviations of t, L and H beside the model's
// own for the same rows, the rows far from the model's; a file that could
// not be read has its name and, in the last column, the reason.
QByteArray ClassCsv(const std::vector<PupilFile>& files, const QLocale& locale);

// Writes ClassCsv atomically; "" or a Russian sentence naming the file and
// the problem.
QString ExportClassCsv(const std::vector<PupilFile>& files, const QLocale& locale,
                       const QString& path);

}  // namespace lab::journal
