#pragma once
// A PDF as poppler-utils read it: its text layer, its page count, a page as
// pixels.

#include <QImage>
#include <QString>

namespace lab_test {

// pdftotext's text of the whole file (empty when it cannot read it).
QString PdfText(const QString& path);

// The "Pages:" of pdfinfo (0 when it cannot read the file).
int PdfPages(const QString& path);

// One page (from 1) rendered by pdftoppm at `dpi`.
QImage PdfPage(const QString& path, int page, int dpi);

}  // namespace lab_test
