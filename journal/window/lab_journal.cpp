#include "journal/window/lab_journal.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "journal/file/recovery.h"
#include "journal/window/journal_placement.h"
#include "journal/window/journal_window.h"
#include "model/lab_layout.h"

namespace lab::journal {

LabJournal::LabJournal(QWidget* lab, LabInstruments* instruments)
    : lab_(lab), instruments_(instruments), connections_(std::make_unique<QObject>()) {}

LabJournal::~LabJournal() = default;

JournalWindow& LabJournal::EnsureWindow() {
  if (!window_) {
    window_ = std::make_unique<JournalWindow>();
    window_->SetInstruments(instruments_);
    // Only a journal that exists has work to save when the desktop session
    // ends; until then the lab runs without the session's hook, as without
    // a journal.
#ifndef QT_NO_SESSIONMANAGER
    if (qApp != nullptr)
      QObject::connect(qApp, &QGuiApplication::commitDataRequest, connections_.get(),
                       [this](QSessionManager& manager) { CommitData(manager); });
#endif
  }
  return *window_;
}

void LabJournal::PlaceBesideTheLab() {
  if (lab_ == nullptr || !lab_->isVisible() || lab_->screen() == nullptr) return;
  // The journal's frame will be as the lab's: the same window manager's.
  const QRect labFrame = lab_->frameGeometry();
  const QRect client = lab_->geometry();
  const QMargins frame(client.left() - labFrame.left(), client.top() - labFrame.top(),
                       labFrame.right() - client.right(), labFrame.bottom() - client.bottom());
  const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
  JournalSizes sizes;
  const std::array<QSize, 3> minimum = window_->ArrangementMinimums();
  for (size_t i = 0; i < minimum.size(); ++i) sizes.minimum[i] = minimum[i] + frameSize;
  sizes.preferred = JournalWindow::PreferredSize + frameSize;
  const QRect controls(lab_->mapToGlobal(QPoint(ControlsBox.left, ControlsBox.top)),
                       QSize(ControlsBox.width, ControlsBox.height));
  const JournalPlace place =
      PlaceJournal(lab_->screen()->availableGeometry(), labFrame, controls, sizes);
  if (place.labFrameAt != labFrame.topLeft()) lab_->move(place.labFrameAt);
  window_->Arrange(place.arrangement);
  window_->setGeometry(place.frame.marginsRemoved(frame));
}

void LabJournal::PlaceAgainOnceTheLabIsFramed() {
  // The lab's frame is known once the window manager has framed it, which
  // moves its client area (and the lab places itself again by it): the
  // journal is placed again then, once, after the lab's own move.
  QWindow* lab = lab_->windowHandle();
  if (lab == nullptr) return;
  const auto framed = [this] {
    if (!placeWhenLabFramed_ || lab_->frameGeometry().size() == lab_->size()) return;
    placeWhenLabFramed_ = false;
    QTimer::singleShot(0, connections_.get(), [this] {
      if (window_ && window_->isVisible()) PlaceBesideTheLab();
    });
  };
  placeWhenLabFramed_ = true;
  QObject::connect(lab, &QWindow::xChanged, connections_.get(), framed);
  QObject::connect(lab, &QWindow::yChanged, connections_.get(), framed);
}

void LabJournal::ShowJournal() {
  const bool first = !window_;
  JournalWindow& window = EnsureWindow();
  if (first) {
    PlaceBesideTheLab();
    if (lab_ != nullptr && lab_->isVisible() && lab_->frameGeometry().size() == lab_->size())
      PlaceAgainOnceTheLabIsFramed();
  }
  if (window.isMinimized()) window.showNormal();
  window.show();
  window.raise();
  window.activateWindow();
}

void LabJournal::OpenFile(const QString& path) {
  ShowJournal();
  if (window_->MayDiscard()) window_->OpenFile(path);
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
