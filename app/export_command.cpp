#include "app/export_command.h"

#include <algorithm>
#include <cstdio>
#include <memory>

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

const QString PdfOption = QStringLiteral("--export-pdf");
const QString CsvOption = QStringLiteral("--export-csv");
const QString ClassPdfOption = QStringLiteral("--class-report");
const QString ClassCsvOption = QStringLiteral("--class-csv");

bool IsPupilExport(const QString& a) { return a == PdfOption || a == CsvOption; }
bool IsClassExport(const QString& a) { return a == ClassPdfOption || a == ClassCsvOption; }

int Fail(const QString& message) {
  std::fprintf(stderr, "projectile-lab: %s\n", message.toUtf8().constData());
  return ExportFailed;
}

QString Usage() {
  return QStringLiteral(
      "экспорт журнала без окна:\n"
      "  projectile-lab --export-pdf ОТЧЁТ.pdf ЖУРНАЛ.lab.json\n"
      "  projectile-lab --export-csv ТАБЛИЦА.csv ЖУРНАЛ.lab.json\n"
      "сводка по классу без окна:\n"
      "  projectile-lab --class-report СВОДКА.pdf ЖУРНАЛ.lab.json…\n"
      "  projectile-lab --class-csv СВОДКА.csv ЖУРНАЛ.lab.json…");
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
int RunClassExport(const QStringList& args) {
  const bool pdf = args[1] == ClassPdfOption;
  const QString& out = args[2];
  const QStringList inputs = args.mid(3);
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

std::optional<int> RunExportCommand(const QStringList& args) {
  // An export option anywhere after the name asks for an export, right or
  // wrong.
  if (std::none_of(args.begin() + std::min<qsizetype>(1, args.size()), args.end(),
                   [](const QString& a) { return IsPupilExport(a) || IsClassExport(a); }))
    return std::nullopt;
  if (args.size() >= 4 && IsClassExport(args[1])) return RunClassExport(args);
  if (args.size() != 4 || !IsPupilExport(args[1]))
    return Fail(QStringLiteral("неверные аргументы; ") + Usage());
  const bool pdf = args[1] == PdfOption;
  const QString& out = args[2];
  const QString& in = args[3];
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
  QStringList args;
  for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
  return RunExportCommand(args);
}

}  // namespace lab
