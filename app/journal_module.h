#pragma once
// The lab journal as the program loads it on first use: a module of its own
// (projectile-lab-journal.so) with the journal's window, charts, report and
// exports, so that a run with the journal closed loads none of Qt Charts and
// Qt Print Support. The program finds the module by JournalModulePath and
// asks it for JournalModuleEntry; the module uses the program's own copy of
// the lab's code and state (its decimal separator, its application), which
// the program exports to it.

#include <QStringList>
#include <memory>
#include <optional>

#include "workspace/lab_listener.h"

class QWidget;

namespace lab {

class LabInstruments;

// The journal beside one lab window.
class LabJournal : public LabListener {
 public:
  // Shows the journal, or brings it to the front.
  virtual void ShowJournal() = 0;
  // A recovery copy left by a run that ended without saving is offered back.
  virtual void OfferRecovery() = 0;
};

class JournalModule {
 public:
  // The journal for the lab window `lab` (may be null) and its instruments
  // (for the journal's tool bar; may be null, not owned). Needs the
  // application.
  virtual std::unique_ptr<LabJournal> NewLabJournal(QWidget* lab, LabInstruments* instruments) = 0;
  // The windowless export the arguments ask for (app/export_command.h):
  // its exit code, or empty when they ask for none.
  virtual std::optional<int> RunExportCommand(const QStringList& args) = 0;

 protected:
  ~JournalModule() = default;  // the module's own object, never deleted
};

// The module's one entry point, extern "C": JournalModule* Name(void).
inline constexpr char JournalModuleEntry[] = "ProjectileLabJournalModule";
using JournalModuleEntryFunction = JournalModule* (*)();

}  // namespace lab
