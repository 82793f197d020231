#include "app/export_command.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>

#include "journal/file/journal_csv.h"
#include "journal/file/journal_file.h"
#include "journal/report/report.h"

namespace lab {

namespace {

const QString PdfOption = QStringLiteral("--export-pdf");
const QString CsvOption = QStringLiteral("--export-csv");

int Fail(const QString& message) {
  std::fprintf(stderr, "projectile-lab: %s\n", message.toUtf8().constData());
  return ExportFailed;
}

QString Usage() {
  return QStringLiteral(
      "экспорт журнала без окна:\n"
      "  projectile-lab --export-pdf ОТЧЁТ.pdf ЖУРНАЛ.lab.json\n"
      "  projectile-lab --export-csv ТАБЛИЦА.csv ЖУРНАЛ.lab.json");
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

}  // namespace

std::optional<int> RunExportCommand(const QStringList& args) {
  const auto isExport = [](const QString& a) { return a == PdfOption || a == CsvOption; };
  if (std::none_of(args.begin() + std::min<qsizetype>(1, args.size()), args.end(), isExport))
    return std::nullopt;
  if (args.size() != 4 || !isExport(args[1]))
    return Fail(QStringLiteral("неверные аргументы; ") + Usage());
  const bool pdf = args[1] == PdfOption;
  const QString& out = args[2];
  const QString& in = args[3];
  if (SameFile(out, in))
    return Fail(QStringLiteral("файл «%1» — это сам журнал; отчёт запишите в другой файл.")
                    .arg(QFileInfo(out).fileName()));

  // The report is painted with fonts, which needs a GUI application; the
  // offscreen platform gives one without a display. The table needs none.
  std::unique_ptr<QCoreApplication> app;
  const QtMessageHandler previous = qInstallMessageHandler(QuietNotes);
  const auto restore = qScopeGuard([previous] { qInstallMessageHandler(previous); });
  if (!QCoreApplication::instance()) {
    static int argc = 1;
    static char name[] = "projectile-lab";
    static char* argv[] = {name, nullptr};
    if (pdf) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      app = std::make_unique<QApplication>(argc, argv);
    } else {
      app = std::make_unique<QCoreApplication>(argc, argv);
    }
  }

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
