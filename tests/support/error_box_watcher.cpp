/*
 * Polling works because a modal box's own event loop still runs timers while the call that raised
 * it waits; each poll handles at most one visible box.
 */
#include "tests/support/error_box_watcher.h"

#include <QAbstractButton>
#include <QApplication>

namespace lab_test {

ErrorBoxWatcher::ErrorBoxWatcher(int pollMs) {
  timer_.setInterval(pollMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start();
}

ErrorBoxWatcher::~ErrorBoxWatcher() { timer_.stop(); }

void ErrorBoxWatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  SeenBox seen;
  seen.caption = box->windowTitle();
  seen.text = box->text();
  seen.icon = box->icon();
  seen.format = box->textFormat();
  seen.buttonCount = static_cast<int>(box->buttons().size());
  seen.okOnly = seen.buttonCount == 1 && box->button(QMessageBox::Ok) != nullptr;
  // Stored before the callback, so WhileShown already finds this box last in Boxes().
  boxes_.push_back(seen);
  if (WhileShown) {
    WhileShown(*box);
    if (!box->isVisible()) return;
  }
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
    ok->click();
  } else {
    // With no OK button, rejecting still closes the box.
    box->reject();
  }
}

}  // namespace lab_test
