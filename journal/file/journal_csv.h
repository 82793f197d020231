#pragma once
// The journal's table for a spreadsheet: CSV in UTF-8 that follows the
// locale, as a spreadsheet of that locale reads it.

#include <QByteArray>
#include <QLocale>
#include <QString>

#include "journal/file/csv_text.h"
#include "journal/model/journal.h"

namespace lab::journal {

// A UTF-8 byte order mark (so that a spreadsheet knows the encoding), a header
// row, then one line per row and nothing else; lines end with CR LF. The
// columns are the table's (values and deviations), then the pupil's name and
// class, so that the files of a class can be put together. Numbers carry the
// locale's decimal separator and no group separators; an empty cell stays
// empty. A field holding the separator, a quote or a line break is quoted; a
// text starting with = + - @, a tab or CR gets a leading apostrophe, so a
// spreadsheet shows it as text and never runs it as a formula.
QByteArray JournalCsv(const Journal& journal, const QLocale& locale);

// Writes JournalCsv atomically; "" or a Russian sentence naming the file and
// the problem.
QString ExportCsv(const Journal& journal, const QLocale& locale, const QString& path);

}  // namespace lab::journal
