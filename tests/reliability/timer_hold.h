#pragma once
// Holds back the real expiries of every QTimer but one, so that a test that
// runs the event loop decides itself when the program's timer ticks (by
// calling TTimer::Fire, which is what an expiry runs).

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace lab_test {

class TimerHold : public QObject {
 public:
  // allowed: a timer that keeps running (the error-box watcher's), or null.
  explicit TimerHold(const QObject* allowed = nullptr) : allowed_(allowed) {
    QApplication::instance()->installEventFilter(this);
  }
  ~TimerHold() override { QApplication::instance()->removeEventFilter(this); }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    return event->type() == QEvent::Timer && receiver != allowed_ &&
           qobject_cast<QTimer*>(receiver) != nullptr;
  }

 private:
  const QObject* allowed_;
};

}  // namespace lab_test
