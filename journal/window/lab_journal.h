#pragma once
// The lab journal beside one lab: the lab's listener (lab_contract/). The
// journal's window is made the first time it is shown (Ctrl+J, --journal, a
// recovery copy taken back), so a lab run without the journal builds none of
// it: no window, no chart. While the journal is not shown, «стоп» writes
// nothing.

#include <memory>

#include "lab_contract/lab_instruments.h"
#include "lab_contract/lab_listener.h"

class QObject;
class QSessionManager;
class QString;
class QWidget;

namespace lab::journal {

class JournalWindow;

class LabJournal final : public LabListener {
 public:
  // `lab`: the lab's window, to place the journal beside it and to parent
  // its questions (may be null); `instruments`: the lab's instruments, for
  // the journal's tool bar (not owned; may be null). Once the journal is
  // made, it also asks about unsaved work when the desktop session ends (Qt
  // 6 closes no window then by itself).
  explicit LabJournal(QWidget* lab = nullptr, LabInstruments* instruments = nullptr);
  ~LabJournal() override;
  LabJournal(const LabJournal&) = delete;
  LabJournal& operator=(const LabJournal&) = delete;

  // A stop offers the shown journal a row.
  void FlightStopped(const StoppedFlight& flight) override;
  // Shows the journal, or brings it to the front.
  void JournalRequested() override;
  // Unsaved work in the journal asks to be saved first; when the lab may
  // close, the journal's window goes with it.
  bool LabMayClose() override;

  void ShowJournal();
  // A recovery copy left by a run that ended without saving is offered back:
  // taken, it shows in the journal as unsaved; refused, it is removed.
  void OfferRecovery();
  // Shows the journal with the file at `path` in it (the command line's);
  // unsaved work in the journal asks to be saved first, and a file that
  // cannot be read says why in a box and leaves the journal as it was.
  void OpenFile(const QString& path);

  // Null until the journal is first shown.
  JournalWindow* Window() const { return window_.get(); }

 private:
  JournalWindow& EnsureWindow();
  void PlaceBesideTheLab();
  void PlaceAgainOnceTheLabIsFramed();
  void CommitData(QSessionManager& manager);

  QWidget* lab_;
  LabInstruments* instruments_;
  std::unique_ptr<JournalWindow> window_;
  bool placeWhenLabFramed_ = false;
  std::unique_ptr<QObject> connections_;  // ends the session's connection with the journal
};

}  // namespace lab::journal
