#pragma once
// The pupil's lab report on paper or in a PDF: the work's title, name,
// class and the day it is made, the table of rows with their deviations from the theory, the four
// graphs with their theoretical curves, the mean deviations and the
// conclusions, on A4 pages (one or two for a usual journal; a long table runs
// on). Numbers carry the given locale's decimal separator.

#include <QLocale>
#include <QPagedPaintDevice>
#include <QString>

#include "journal/model/journal.h"

class QWidget;

namespace lab::journal {

// Paints the report on the device's pages, from its current page on. False
// when the device cannot be painted on. Needs a QApplication (the graphs are
// Qt Charts); the offscreen platform will do.
bool RenderReport(const Journal& journal, const QLocale& locale, QPagedPaintDevice& device);

// Writes the report as a PDF file (A4), atomically: either the whole new file
// or nothing (an old file stays as it was). Empty on success, else a Russian
// sentence that names the file and the problem.
QString ExportPdf(const Journal& journal, const QLocale& locale, const QString& path);

// Asks for a printer and its settings (Qt's print dialog, in the program's
// language) and prints the report. Empty when printed or cancelled, else a
// Russian sentence saying what went wrong.
QString PrintReport(const Journal& journal, const QLocale& locale, QWidget* parent);

}  // namespace lab::journal
