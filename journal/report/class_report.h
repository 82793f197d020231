#pragma once
// The class view on paper: a table of the class with a line per pupil's file
// (name, class, rows, steps covered, mean deviations beside the model's, the
// rows far from the model), what the model's values are and when a row is
// marked, then each pupil's rows beside the model's values, and the files
// that could not be read with the reason. A4 landscape pages.

#include <QLocale>
#include <QPagedPaintDevice>
#include <QString>
#include <vector>

#include "journal/file/class_files.h"

namespace lab::journal {

// Paints the class view on the device's pages. False when the device cannot
// be painted on. Needs a QGuiApplication for the fonts; the offscreen
// platform will do.
bool RenderClassReport(const std::vector<PupilFile>& files, const QLocale& locale,
                       QPagedPaintDevice& device);

// Writes the class view as a PDF file, atomically; "" or a Russian sentence
// naming the file and the problem.
QString ExportClassPdf(const std::vector<PupilFile>& files, const QLocale& locale,
                       const QString& path);

}  // namespace lab::journal
