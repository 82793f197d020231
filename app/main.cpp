// projectile-lab: start the application, create the main window with the
// lab journal listening to it, run the event loop until the window closes.
// The journal is a module loaded on first use (app/journal_link.h).
//   projectile-lab             the lab
//   projectile-lab --journal   the lab with its journal open beside it
//   projectile-lab --export-pdf OUT.pdf FILE.lab.json, --export-csv OUT.csv
//   FILE.lab.json              a journal's report or table, with no window

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <cstdio>

#include "app/display_check.h"
#include "app/export_command.h"
#include "app/journal_link.h"
#include "toolkit/application.h"
#include "workspace/form1.h"

#ifndef LAB_APP_ID
#error "LAB_APP_ID (the desktop entry's id) comes from packaging/CMakeLists.txt"
#endif

namespace {

// The icon of the menu entry, at every size it is drawn in, from the
// program's resources: the window carries it whether or not the program was
// installed.
QIcon ApplicationIcon() {
  QIcon icon;
  // Window managers draw a window's icon at 64 pixels or less; the larger
  // sizes of the menu entry come from the installed theme. Each size given
  // here is decoded and sent to the X server before the window first shows,
  // and 128 and 256 would be nine tenths of those pixels.
  for (int size : {16, 22, 24, 32, 48, 64})
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/projectile-lab.png").arg(size),
                 QSize(size, size));
  return icon;
}

}  // namespace

int main(int argc, char* argv[]) {
  // A write past the user's file size limit (ulimit -f) then fails with
  // EFBIG, as one on a full disk fails, and is reported; the signal's default
  // would end the program in the middle of the pupil's work.
  std::signal(SIGXFSZ, SIG_IGN);
  // An export needs no display and makes no window.
  {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (lab::AsksForExport(args)) return lab::RunJournalExport(args);
  }
  // Qt aborts when no platform of its can open a display: say which display
  // and why, and end with status 1.
  if (const auto problem = lab::DisplayProblem(argc, argv)) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return 1;
  }
  QApplication app(argc, argv);
  lab::ReleaseCheckedDisplay();  // Qt has its own connection now
  // The desktop matches the window with its menu entry (and so its name and
  // icon in the task bar) by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(LAB_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  lab::TApplication::Initialize(app);
  lab::TForm1 Form1;  // the main window, the program's one instance
  // The journal's module, window and charts are loaded and made when first
  // asked for.
  lab::JournalLink journal(&Form1, &Form1.Instruments());
  Form1.SetListener(&journal);
  Form1.show();
  if (QApplication::arguments().contains(QStringLiteral("--journal"))) journal.ShowJournal();
  // After the first frame: a journal a crash left unsaved is offered back.
  QTimer::singleShot(0, &Form1, [&journal] { journal.OfferRecovery(); });
  const int exitCode = app.exec();
  Form1.SetListener(nullptr);
  return exitCode;
}
