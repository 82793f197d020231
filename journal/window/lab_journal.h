#pragma once
// The lab journal beside one lab: the lab's listener (lab_contract/). The
// journal's window is made the first time it is shown (Ctrl+J, --journal, a
// recovery copy taken back), so a lab run without the journal builds none of
// it: no window, no chart. While the journal is not shown, «стоп» writes
// nothing.

#include <QString>
#include <memory>

#include "journal/model/journal.h"
#include "lab_contract/lab_instruments.h"
#include "lab_contract/lab_listener.h"

class QObject;
class QSessionManager;
class QWidget;

namespace lab::journal {

class JournalWindow;
class RecoveryCopy;

class LabJournal final : public LabListener {
 public:
  // `lab`: the lab's window, to place the journal beside it and to parent
  // its questions (may be null); `instruments`: the lab's instruments, for
  // the journal's tool bar (not owned; may be null). Once the journal is
  // made, it also asks about unsaved work when the desktop session ends (Qt
  // 6 closes no window then by itself), and keeps its recovery copy when the
  // program ends.
  explicit LabJournal(QWidget* lab = nullptr, LabInstruments* instruments = nullptr);
  ~LabJournal() override;
  LabJournal(const LabJournal&) = delete;
  LabJournal& operator=(const LabJournal&) = delete;

  // A stop offers the shown journal a row.
  void FlightStopped(const StoppedFlight& flight) override;
  // Single ticks after the stop: the row it offered takes the new time and
  // moment.
  void FlightStepped(const StoppedFlight& flight) override;
  // Shows the journal, or brings it to the front.
  void JournalRequested() override;
  // Unsaved work in the journal asks to be saved first; when the lab may
  // close, the journal's window goes with it (a journal given up emptied).
  bool LabMayClose() override;
  // The desktop session is ending: the recovery copy is written first, then
  // unsaved work asks (when the session lets it) and may cancel the end.
  // Nothing is discarded: a journal given up loses its copy only once the
  // program really ends.
  bool SessionMayEnd(bool mayAsk);
  // The program ends (quits, or a SIGTERM or SIGHUP): the copy is written
  // now, with the last moments' typing and the cell being edited, or
  // removed for a journal given up.
  void ProgramEnding();

  void ShowJournal();
  // The recovery copies left by runs that ended without saving (no running
  // program holds them) are offered back, newest first: taken, a copy shows
  // in the journal as unsaved and becomes the journal's own copy (the others
  // wait for the next start); declined, it is moved aside and the pupil told
  // where, until a new journal has a copy of its own. A copy that cannot be
  // read is moved aside too, with a word of why and where. Without a copy
  // to offer, nothing of the journal is made.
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
  bool AskToRestore(const Journal& journal, const RecoveryCopy& copy);
  void Decline(RecoveryCopy& copy);
  void TellUnreadable(RecoveryCopy& copy, const QString& error);

  QWidget* lab_;
  LabInstruments* instruments_;
  std::unique_ptr<JournalWindow> window_;
  bool placeWhenLabFramed_ = false;
  std::unique_ptr<QObject> connections_;  // ends the session's connection with the journal
};

}  // namespace lab::journal
