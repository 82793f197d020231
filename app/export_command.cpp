#include "app/export_command.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include "journal/file/class_csv.h"
#include "journal/file/class_files.h"
#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "journal/report/class_report.h"
#include "journal/report/report.h"

namespace lab {

namespace {

int Fail(const QString& message) {
  std::fprintf(stderr, "projectile-lab: %s\n", message.toUtf8().constData());
  return ExportFailed;
}

// Qt's own notes (such as a missing XDG_RUNTIME_DIR on a server) are noise
// in a command whose output is the exit code and its one message.
void QuietNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
}

bool SameFile(const QString& a, const QString& b) {
  const QFileInfo first(a);
  const QFileInfo second(b);
  return first.exists() && second.exists() &&
         first.canonicalFilePath() == second.canonicalFilePath();
}

// The report is painted with fonts, which needs a GUI application; the
// offscreen platform gives one without a display. A table needs none. Null
// when an application is there already.
std::unique_ptr<QCoreApplication> ExportApplication(bool paints) {
  if (QCoreApplication::instance()) return nullptr;
  static int argc = 1;
  static char name[] = "projectile-lab";
  static char* argv[] = {name, nullptr};
  if (!paints) return std::make_unique<QCoreApplication>(argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  return std::make_unique<QApplication>(argc, argv);
}

// --class-report / --class-csv OUT FILE...: every file read, the unreadable
// ones said on standard error and listed in the output, which is written
// when at least one file could be read.
int RunClassExport(const ExportRequest& request) {
  const bool pdf = request.kind == ExportKind::ClassPdf;
  const QString out = QString::fromLocal8Bit(request.out);
  QStringList inputs;
  for (const std::string& file : request.files) inputs << QString::fromLocal8Bit(file);
  for (const QString& in : inputs)
    if (SameFile(out, in))
      return Fail(QStringLiteral("файл «%1» — это один из журналов; сводку запишите в другой файл.")
                      .arg(QFileInfo(out).fileName()));
  const QtMessageHandler previous = qInstallMessageHandler(QuietNotes);
  const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
  const std::unique_ptr<QCoreApplication> app = ExportApplication(pdf);

  const std::vector<journal::PupilFile> files = journal::ReadClassFiles(inputs);
  for (const journal::PupilFile& file : files)
    if (!file.journal)
      std::fprintf(stderr, "projectile-lab: %s\n", file.error.toUtf8().constData());
  if (!journal::AnyRead(files))
    return Fail(QStringLiteral("ни один журнал не прочитан; сводка не записана."));
  const QLocale locale;
  const QString error = pdf ? journal::ExportClassPdf(files, locale, out)
                            : journal::ExportClassCsv(files, locale, out);
  if (!error.isEmpty()) return Fail(error);
  return ExportDone;
}

}  // namespace

int RunExport(const CommandLine& line) {
  if (!line.exportRequest)
    return Fail(QString::fromStdString(line.error + "\n" + UsageText()).trimmed());
  const ExportRequest& request = *line.exportRequest;
  if (request.kind == ExportKind::ClassPdf || request.kind == ExportKind::ClassCsv)
    return RunClassExport(request);
  const bool pdf = request.kind == ExportKind::Pdf;
  const QString out = QString::fromLocal8Bit(request.out);
  const QString in = QString::fromLocal8Bit(request.files.front());
  if (SameFile(out, in))
    return Fail(QStringLiteral("файл «%1» — это сам журнал; отчёт запишите в другой файл.")
                    .arg(QFileInfo(out).fileName()));

  const QtMessageHandler previous = qInstallMessageHandler(QuietNotes);
  const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
  const std::unique_ptr<QCoreApplication> app = ExportApplication(pdf);

  const journal::LoadResult loaded = journal::LoadJournal(in);
  if (!loaded.journal) return Fail(loaded.error);
  const QLocale locale;
  const QString error = pdf ? journal::ExportPdf(*loaded.journal, locale, out)
                            : journal::ExportCsv(*loaded.journal, locale, out);
  if (!error.isEmpty()) return Fail(error);
  return ExportDone;
}

std::optional<int> RunExportCommand(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  if (!line.asksForExport) return std::nullopt;
  return RunExport(line);
}

}  // namespace lab
