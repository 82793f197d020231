#pragma once
// The lab window's listener in the program: the journal's module is loaded
// the first time the journal is needed (Ctrl+J, --journal, a recovery copy
// to offer, an export), and everything is passed on to it from then on.
// Before that a «стоп» offers nothing (the journal offers rows only while it
// is shown) and the lab may always close.

#include <QString>
#include <QStringList>
#include <memory>

#include "app/journal_module.h"

class QWidget;

namespace lab {

// <the program's folder>/../lib/<multiarch>/projectile-lab/projectile-lab-journal.so,
// in the build tree as where it is installed. Never from the current folder
// or the environment.
QString JournalModulePath();

// The module, loaded now if it is not yet; null with `error` (dlerror's
// words) when it cannot be.
JournalModule* LoadJournalModule(QString& error);

// The export the arguments ask for, through the module: its exit code; 2
// with a message on standard error when the module cannot be loaded.
int RunJournalExport(const QStringList& args);

class JournalLink final : public LabListener {
 public:
  // `lab`: the lab window, the journal's neighbour and the error box's
  // parent; `instruments`: its instruments, for the journal's tool bar (not
  // owned; may be null).
  explicit JournalLink(QWidget* lab, LabInstruments* instruments = nullptr)
      : lab_(lab), instruments_(instruments) {}
  ~JournalLink() override;

  void FlightStopped(const StoppedFlight& flight) override;
  void JournalRequested() override { ShowJournal(); }
  bool LabMayClose() override;

  void ShowJournal();
  // Loads the journal only when a recovery copy that no running program
  // holds is there to offer.
  void OfferRecovery();

  bool Loaded() const { return journal_ != nullptr; }

 private:
  // The journal, loading the module; null after the error box when it
  // cannot be loaded.
  LabJournal* Journal();

  QWidget* lab_;
  LabInstruments* instruments_;
  std::unique_ptr<LabJournal> journal_;
};

}  // namespace lab
