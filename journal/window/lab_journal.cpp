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

#include "journal/file/journal_file.h"
#include "journal/file/recovery_copy.h"
#include "journal/file/recovery_folder.h"
#include "journal/window/end_signals.h"
#include "journal/window/journal_placement.h"
#include "journal/window/journal_window.h"
#include "model/lab_layout.h"

namespace lab::journal {

namespace {

const QString CaptionText = QStringLiteral("Журнал измерений");
// Where the copies not offered again go, in the same folder.
const QString DeclinedPrefix = QStringLiteral("declined");
const QString UnreadablePrefix = QStringLiteral("unreadable");

}  // namespace

LabJournal::LabJournal(QWidget* lab, LabInstruments* instruments)
    : lab_(lab), instruments_(instruments), connections_(std::make_unique<QObject>()) {}

LabJournal::~LabJournal() = default;

JournalWindow& LabJournal::EnsureWindow() {
  if (!window_) {
    window_ = std::make_unique<JournalWindow>();
    window_->SetInstruments(instruments_);
    // Only a journal that exists has work to save when the desktop session
    // or the program ends; until then the lab runs without the session's
    // hook and the signals' handlers, as without a journal.
    if (qApp != nullptr) {
#ifndef QT_NO_SESSIONMANAGER
      QObject::connect(qApp, &QGuiApplication::commitDataRequest, connections_.get(),
                       [this](QSessionManager& manager) { CommitData(manager); });
#endif
      // However the program ends, the pupil's last moments of work are in
      // the copy (or a journal given up has none).
      QObject::connect(&EndSignals::Instance(), &EndSignals::Ending, connections_.get(),
                       [this] { ProgramEnding(); });
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, connections_.get(),
                       [this] { ProgramEnding(); });
    }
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
  if (window_ && window_->isVisible())
    window_->OfferStop(flight.speed, flight.angle, flight.timeS, flight.moment);
}

void LabJournal::FlightStepped(const StoppedFlight& flight) {
  if (window_ && window_->isVisible())
    window_->FollowStep(flight.speed, flight.angle, flight.timeS, flight.moment);
}

void LabJournal::JournalRequested() { ShowJournal(); }

bool LabJournal::LabMayClose() {
  if (!window_) return true;
  if (!window_->MayDiscard()) {
    ShowJournal();
    return false;
  }
  // The lab closes now: a journal given up goes with it.
  if (window_->GivenUp()) window_->Discard();
  window_->hide();
  return true;
}

void LabJournal::ProgramEnding() {
  if (window_) window_->WriteRecoveryCopyNow();
}

bool LabJournal::SessionMayEnd(bool mayAsk) {
  if (!window_) return true;
  // The copy first: the session may end the program at any moment now.
  window_->WriteRecoveryCopyNow();
  if (!mayAsk || !window_->Modified() || window_->CurrentJournal().Empty()) return true;
  // Nothing is discarded yet: the session may still be cancelled. A
  // journal given up loses its copy when the program really ends.
  return window_->MayDiscard();
}

void LabJournal::CommitData(QSessionManager& manager) {
#ifndef QT_NO_SESSIONMANAGER
  const bool mayEnd = SessionMayEnd(manager.allowsInteraction());
  manager.release();
  if (!mayEnd) manager.cancel();
#else
  (void)manager;
#endif
}

void LabJournal::OfferRecovery() {
  // A journal the pupil works on is never replaced by a copy.
  if (window_ && window_->Modified() && !window_->CurrentJournal().Empty()) return;
  for (const QString& path : LeftRecoveryCopies()) {
    RecoveryCopy copy;
    if (!copy.TakeOver(path)) continue;  // another program took it first
    const LoadResult loaded = LoadJournal(path);
    if (!loaded.journal) {
      TellUnreadable(copy, loaded.error);
      continue;
    }
    if (loaded.journal->Empty()) {
      copy.Remove();  // nothing of the pupil's in it
      continue;
    }
    if (AskToRestore(*loaded.journal, copy)) {
      ShowJournal();
      window_->TakeRecoveryCopy(std::move(copy));
      window_->SetJournal(*loaded.journal, QString(), true);
      return;  // the others wait for the next start
    }
    Decline(copy);
  }
}

bool LabJournal::AskToRestore(const Journal& journal, const RecoveryCopy& copy) {
  QMessageBox box(QMessageBox::Question, CaptionText,
                  QStringLiteral("Журнал прошлой работы не был сохранён (строк в нём: %1). "
                                 "Восстановить его?\n\nЕсли не восстанавливать, он останется "
                                 "в файле «%2», пока у нового журнала не появится своя копия.")
                      .arg(journal.rows.size())
                      .arg(copy.AsidePath(DeclinedPrefix)),
                  QMessageBox::Yes | QMessageBox::No, lab_);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Yes)->setText(QStringLiteral("Восстановить"));
  box.button(QMessageBox::No)->setText(QStringLiteral("Не восстанавливать"));
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

void LabJournal::Decline(RecoveryCopy& copy) {
  const QString promised = copy.AsidePath(DeclinedPrefix);
  const QString aside = copy.MoveAside(DeclinedPrefix);
  if (aside == promised) return;
  QMessageBox box(QMessageBox::Warning, CaptionText,
                  aside.isEmpty()
                      ? QStringLiteral("Копию журнала прошлой работы не удалось убрать: она "
                                       "осталась в файле «%1» и будет предложена при следующем "
                                       "запуске.")
                            .arg(copy.Path())
                      : QStringLiteral("Журнал прошлой работы не восстановлен. Он останется в "
                                       "файле «%1», пока у нового журнала не появится своя "
                                       "копия.")
                            .arg(aside),
                  QMessageBox::Ok, lab_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void LabJournal::TellUnreadable(RecoveryCopy& copy, const QString& error) {
  // Never dropped without a word: moved out of the way of the next starts,
  // and the pupil is told where it is.
  const QString aside = copy.MoveAside(UnreadablePrefix);
  QMessageBox box(QMessageBox::Warning, CaptionText,
                  QStringLiteral("Копию журнала прошлой работы нельзя восстановить. %1\n\nФайл "
                                 "копии: «%2».")
                      .arg(error, aside.isEmpty() ? copy.Path() : aside),
                  QMessageBox::Ok, lab_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace lab::journal
