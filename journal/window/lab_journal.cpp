#include "journal/window/lab_journal.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QWidget>
#include <algorithm>

#include "journal/file/recovery.h"
#include "journal/window/journal_window.h"

namespace lab::journal {

LabJournal::LabJournal(QWidget* lab, LabInstruments* instruments)
    : lab_(lab), instruments_(instruments), connections_(std::make_unique<QObject>()) {
#ifndef QT_NO_SESSIONMANAGER
  if (qApp != nullptr)
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, connections_.get(),
                     [this](QSessionManager& manager) { CommitData(manager); });
#endif
}

LabJournal::~LabJournal() = default;

JournalWindow& LabJournal::EnsureWindow() {
  if (!window_) {
    window_ = std::make_unique<JournalWindow>();
    window_->SetInstruments(instruments_);
  }
  return *window_;
}

void LabJournal::PlaceBesideTheLab() {
  if (lab_ == nullptr || !lab_->isVisible()) return;
  // Where the screen has room to the right of the lab, both are seen at
  // once. Before the window manager has framed the lab its frame is its
  // client area; a few pixels stand for the border then.
  const QRect client = lab_->geometry();
  const int labRight = std::max(lab_->frameGeometry().right(), client.right() + 4);
  const QRect screen = lab_->screen()->availableGeometry();
  const int room = screen.right() - labRight - 8;
  if (room < 720) return;
  window_->resize(std::min(room, window_->width()),
                  std::min(screen.height() - 40, window_->height()));
  window_->move(labRight + 8, std::max(screen.top(), lab_->frameGeometry().top()));
}

void LabJournal::ShowJournal() {
  const bool first = !window_;
  JournalWindow& window = EnsureWindow();
  if (first) PlaceBesideTheLab();
  if (window.isMinimized()) window.showNormal();
  window.show();
  window.raise();
  window.activateWindow();
}

void LabJournal::FlightStopped(const StoppedFlight& flight) {
  if (window_ && window_->isVisible()) window_->OfferStop(flight.speed, flight.angle, flight.timeS);
}

void LabJournal::JournalRequested() { ShowJournal(); }

bool LabJournal::LabMayClose() {
  if (!window_) return true;
  if (!window_->MayDiscard()) {
    ShowJournal();
    return false;
  }
  window_->hide();
  return true;
}

void LabJournal::CommitData(QSessionManager& manager) {
#ifndef QT_NO_SESSIONMANAGER
  if (!window_ || !window_->Modified() || window_->CurrentJournal().Empty()) return;
  // Without the session's leave to ask, the recovery copy keeps the rows for
  // the next start.
  if (!manager.allowsInteraction()) return;
  const bool mayEnd = window_->MayDiscard();
  manager.release();
  if (!mayEnd) manager.cancel();
#else
  (void)manager;
#endif
}

void LabJournal::OfferRecovery() {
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
  if (box.exec() == QMessageBox::Yes) {
    ShowJournal();
    window_->SetJournal(*copy, QString(), true);
  } else {
    RemoveRecovery();
  }
}

}  // namespace lab::journal
