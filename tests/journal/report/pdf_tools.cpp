/*
 * Runs the poppler-utils programs as child processes and turns their output into text, a number or
 * an image. A program that is missing, hangs or exits with an error gives an empty result, not a
 * test failure, so callers have to check.
 */
#include "pdf_tools.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "tests/support/wait.h"

namespace lab_test {

namespace {

QByteArray Run(const QString& program, const QStringList& args) {
  QProcess process;
  process.start(program, args);
  if (!process.waitForFinished(HangBoundMs) || process.exitCode() != 0) return {};
  return process.readAllStandardOutput();
}

}  // namespace

QString PdfText(const QString& path) {
  return QString::fromUtf8(Run("pdftotext", {"-enc", "UTF-8", path, "-"}));
}

int PdfPages(const QString& path) {
  const QString info = QString::fromUtf8(Run("pdfinfo", {path}));
  const QRegularExpressionMatch m = QRegularExpression(R"(Pages:\s+(\d+))").match(info);
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage PdfPage(const QString& path, int page, int dpi) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath("page");
  Run("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                   QString::number(page), "-singlefile", path, prefix});
  // -singlefile keeps the page number out of the name, hence prefix plus ".png". The image is
  // loaded here, before `dir` deletes the file.
  return QImage(prefix + ".png");
}

}  // namespace lab_test
