// projectile-lab: read the command line (app/command_line.h), start the
// application, create the main window with the lab journal listening to it,
// run the event loop until the window closes.
//   projectile-lab                  the lab
//   projectile-lab --journal        the lab with its journal open beside it
//   projectile-lab FILE.lab.json    the lab with that journal open beside it
//   projectile-lab --export-pdf OUT.pdf FILE.lab.json, --export-csv OUT.csv
//   FILE.lab.json                   a journal's report or table, with no window
//   projectile-lab --help, --version

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/display_check.h"
#include "app/export_command.h"
#include "journal/window/lab_journal.h"
#include "toolkit/application.h"
#include "workspace/form1.h"

#ifndef LAB_ICON_SIZES
#error "LAB_ICON_SIZES (the window icon's sizes, built in) comes from app/CMakeLists.txt"
#endif
#ifndef LAB_VERSION
#error "LAB_VERSION (the project's version) comes from app/CMakeLists.txt"
#endif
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
  // and 128 and 256 would be nine tenths of those pixels. The sizes are the
  // ones app/CMakeLists.txt builds in.
  for (int size : {LAB_ICON_SIZES})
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
  // The command line first: help, the version, a wrong argument and an
  // export need no display and make no window.
  const lab::CommandLine line = lab::ParseCommandLine(std::vector<std::string>(argv, argv + argc));
  if (line.asksForExport) return lab::RunExport(line);
  if (!line.error.empty()) {
    std::fprintf(stderr, "projectile-lab: %s\n%s", line.error.c_str(), lab::UsageText().c_str());
    return lab::ExitUsage;
  }
  if (line.help) {
    std::fputs(lab::HelpText().c_str(), stdout);
    return lab::ExitDone;
  }
  if (line.version) {
    std::fputs("projectile-lab " LAB_VERSION "\n", stdout);
    return lab::ExitDone;
  }
  // Qt aborts when no platform of its can open a display: say which display
  // and why, and end with status 1.
  if (const auto problem = lab::DisplayProblem(argc, argv)) {
    std::fprintf(stderr, "%s\n", problem->c_str());
    return lab::ExitNoDisplay;
  }
  QApplication app(argc, argv);
  lab::ReleaseCheckedDisplay();  // Qt has its own connection now
  // The desktop matches the window with its menu entry (and so its name and
  // icon in the task bar) by this id.
  QGuiApplication::setDesktopFileName(QStringLiteral(LAB_APP_ID));
  QApplication::setWindowIcon(ApplicationIcon());
  lab::TApplication::Initialize(app);
  lab::TForm1 Form1;  // the main window, the program's one instance
  // The journal's window and its charts are made when first asked for.
  lab::journal::LabJournal journal(&Form1, &Form1.Instruments());
  Form1.SetListener(&journal);
  Form1.show();
  if (line.journal || line.file) journal.ShowJournal();
  // After the first frame: a journal a crash left unsaved is offered back,
  // then the file the command line names is opened (asking first about the
  // work taken back, if any).
  const QString file = line.file ? QString::fromLocal8Bit(*line.file) : QString();
  QTimer::singleShot(0, &Form1, [&journal, file] {
    journal.OfferRecovery();
    if (!file.isEmpty()) journal.OpenFile(file);
  });
  const int exitCode = app.exec();
  Form1.SetListener(nullptr);
  return exitCode;
}
