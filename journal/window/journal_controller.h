#pragma once
// The lab journal as the lab window's listener. The journal's window is made
// the first time it is asked for (Ctrl+J, --journal, a recovery copy taken
// back), so a lab run without the journal builds none of it: no window, no
// chart. While the journal is not shown, «стоп» writes nothing.

#include <memory>

#include "workspace/lab_listener.h"

class QObject;
class QSessionManager;
class QWidget;

namespace lab {
class LabInstruments;
}

namespace lab::journal {

class JournalWindow;

class JournalController : public LabListener {
 public:
  // `lab`: the lab window, to place the journal beside it (may be null).
  // Also asks about unsaved work when the desktop session ends (Qt 6 closes
  // no window then by itself).
  explicit JournalController(QWidget* lab = nullptr);
  ~JournalController() override;

  // A stop offers the shown journal a row.
  void FlightStopped(const StoppedFlight& flight) override;
  // Shows the journal, or brings it to the front.
  void JournalRequested() override;
  // Unsaved work in the journal asks to be saved first; when the lab may
  // close, the journal's window goes with it.
  bool LabMayClose() override;

  void ShowJournal();
  // The lab window's instruments, for the journal's tool bar (not owned).
  void SetInstruments(LabInstruments* instruments) { instruments_ = instruments; }
  // A recovery copy left by a run that ended without saving is offered back:
  // taken, it shows in the journal as unsaved; refused, it is removed.
  void OfferRecovery();

  // Null until the journal is first shown.
  JournalWindow* Window() const { return window_.get(); }

 private:
  JournalWindow& EnsureWindow();
  void PlaceBesideTheLab();
  void CommitData(QSessionManager& manager);

  QWidget* lab_;
  LabInstruments* instruments_ = nullptr;
  std::unique_ptr<JournalWindow> window_;
  std::unique_ptr<QObject> connections_;  // ends the session's connection with the controller
};

}  // namespace lab::journal
