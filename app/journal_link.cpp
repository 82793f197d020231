/*
 * Connects the program to the journal, which lives in a shared library loaded on first need.
 * LoadJournalModule finds the library relative to the executable and remembers the module for the
 * whole process; exports and the lab window both go through it. JournalLink adds the window's own
 * journal object, created by the first call that needs it, and passes events on once it exists.
 */
#include "app/journal_link.h"

#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdio>

#include "app/export_command.h"
#include "journal/file/recovery_folder.h"

#ifndef LAB_JOURNAL_MODULE
#error \
    "LAB_JOURNAL_MODULE (the module's path from the program's folder) comes from app/CMakeLists.txt"
#endif

namespace lab {

namespace {

// The program's own file as the kernel knows it (what
// QCoreApplication::applicationDirPath() reads too, but with no application
// needed: the exports load the module before there is one).
QString ProgramFolder() {
  char path[4096];
  // readlink adds no terminating zero, so the returned length is handed on with the buffer.
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return QString();
  return QFileInfo(QString::fromLocal8Bit(path, length)).absolutePath();
}

}  // namespace

QString JournalModulePath() {
  return QFileInfo(ProgramFolder() + QStringLiteral("/" LAB_JOURNAL_MODULE)).absoluteFilePath();
}

JournalModule* LoadJournalModule(QString& error) {
  static JournalModule* module = nullptr;
  // Only a success is remembered: after a failure the pointer is still null and the next call
  // tries again. The error text is written only on failure.
  if (module != nullptr) return module;
  const QString path = JournalModulePath();
  // Bound now: a symbol missing from the program fails here, not in the
  // middle of the pupil's work. The module stays loaded until the end.
  void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    error = QString::fromLocal8Bit(dlerror());
    return nullptr;
  }
  const auto entry =
      reinterpret_cast<JournalModuleEntryFunction>(dlsym(handle, JournalModuleEntry));
  if (entry == nullptr) {
    // dlerror is read straight after the failed call, since a later dl call could replace its
    // message.
    error = QString::fromLocal8Bit(dlerror());
    return nullptr;
  }
  module = entry();
  return module;
}

int RunJournalExport(const QStringList& args) {
  QString error;
  JournalModule* module = LoadJournalModule(error);
  if (module == nullptr) {
    // Goes to standard error, not a message box, because an export may run with no application
    // object.
    std::fprintf(stderr, "projectile-lab: журнал не загружается из «%s»: %s\n",
                 JournalModulePath().toUtf8().constData(), error.toUtf8().constData());
    return ExportFailed;
  }
  // Arguments that ask for no export give an empty result, which becomes ExportFailed.
  return module->RunExportCommand(args).value_or(ExportFailed);
}

JournalLink::~JournalLink() = default;

LabJournal* JournalLink::Journal() {
  if (journal_) return journal_.get();
  QString error;
  JournalModule* module = LoadJournalModule(error);
  if (module == nullptr) {
    QMessageBox::critical(lab_, QApplication::applicationName(),
                          QStringLiteral("Журнал измерений не открывается: не загружается "
                                         "файл «%1».\n\n%2")
                              .arg(JournalModulePath(), error));
    // journal_ stays empty, so the next request tries again and may show the box again.
    return nullptr;
  }
  journal_ = module->NewLabJournal(lab_, instruments_);
  return journal_.get();
}

void JournalLink::FlightStopped(const StoppedFlight& flight) {
  if (journal_) journal_->FlightStopped(flight);
}

bool JournalLink::LabMayClose() { return !journal_ || journal_->LabMayClose(); }

void JournalLink::ShowJournal() {
  // On null the error box has already been shown.
  if (LabJournal* journal = Journal()) journal->ShowJournal();
}

void JournalLink::OfferRecovery() {
  // The folder is looked at before the module is loaded, so a start with nothing to recover
  // doesn't load it.
  if (!journal_ && journal::LeftRecoveryCopies().isEmpty()) return;
  if (LabJournal* journal = Journal()) journal->OfferRecovery();
}

}  // namespace lab
