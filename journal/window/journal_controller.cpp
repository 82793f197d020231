/*
 * Keeps one journal window, made on first need, and passes the lab window's events to it.
 * EnsureWindow makes and places it once; later calls return it wherever it now stands. A stop or a
 * closing lab finds window_ null when the journal was never opened, and makes none.
 */
#include "journal/window/journal_controller.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "journal/file/recovery.h"
#include "journal/window/journal_window.h"

namespace lab::journal {

JournalController::JournalController(QWidget* lab) : lab_(lab) {}

// Defined here, where JournalWindow is a complete type, as unique_ptr needs to delete it.
JournalController::~JournalController() = default;

JournalWindow& JournalController::EnsureWindow() {
  if (!window_) {
    window_ = std::make_unique<JournalWindow>();
    // Beside the lab window where the screen has room, so both are seen.
    if (lab_ != nullptr) {
      const QRect lab = lab_->frameGeometry();
      const QRect screen = lab_->screen()->availableGeometry();
      // With the screen's right at 1919 and the lab's at 1000, room is 911: enough, so the journal
      // goes to 1008 and is made at most 911 wide.
      const int room = screen.right() - lab.right() - 8;
      if (room >= 720) {
        window_->resize(std::min(room, window_->width()), window_->height());
        window_->move(lab.right() + 8, std::max(screen.top(), lab.top()));
      }
    }
  }
  return *window_;
}

void JournalController::ShowJournal() {
  JournalWindow& window = EnsureWindow();
  // show alone would leave a minimized window minimized.
  if (window.isMinimized()) window.showNormal();
  window.show();
  window.raise();
  window.activateWindow();
}

void JournalController::FlightStopped(const StoppedFlight& flight) {
  // To Qt a minimized window is still visible, so it gets the stop too.
  if (window_ && window_->isVisible()) window_->OfferStop(flight.speed, flight.angle, flight.timeS);
}

void JournalController::JournalRequested() { ShowJournal(); }

bool JournalController::LabMayClose() {
  if (!window_) return true;
  if (!window_->MayDiscard()) {
    ShowJournal();
    return false;
  }
  window_->hide();
  return true;
}

void JournalController::OfferRecovery() {
  const std::optional<Journal> copy = ReadRecovery();
  if (!copy) return;
  QMessageBox box(QMessageBox::Question, QStringLiteral("Журнал измерений"),
                  QStringLiteral("Журнал прошлой работы не был сохранён (строк в нём: %1). "
                                 "Восстановить его?")
                      .arg(copy->rows.size()),
                  QMessageBox::Yes | QMessageBox::No, lab_);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Восстановить"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Не восстанавливать"));
  box.setDefaultButton(QMessageBox::Yes);
  // The window is filled before it is shown; any answer but Yes removes the copy.
  if (box.exec() == QMessageBox::Yes) {
    EnsureWindow().SetJournal(*copy, QString(), true);
    ShowJournal();
  } else {
    RemoveRecovery();
  }
}

}  // namespace lab::journal
