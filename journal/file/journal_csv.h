#pragma once
// The journal's table for a spreadsheet (journal/format/journal_csv.h) in
// the user's locale, and its export to a file.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "journal/model/journal.h"

namespace lab::journal {

// JournalCsvBytes with the locale's decimal separator: a byte order mark, a
// header row, a line per row, CR LF; a decimal comma goes with ';' between
// fields, a decimal point with ','; a pupil's text that a spreadsheet would
// run as a formula gets an apostrophe first.
QByteArray JournalCsv(const Journal& journal, const QLocale& locale);

// Writes JournalCsv atomically; "" or a Russian sentence naming the file and
// the problem.
QString ExportCsv(const Journal& journal, const QLocale& locale, const QString& path);

}  // namespace lab::journal
