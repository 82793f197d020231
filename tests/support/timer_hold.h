#pragma once
// Holds back real timer expiries, so that a test that runs the event loop
// decides itself when the program's timer ticks (by calling TTimer::Fire,
// which is what an expiry runs). A held timer stays active: the window still
// shows «стоп» and reports its timer on; only its expiries go nowhere.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdint>

#include "toolkit/timer.h"

namespace lab_test {

// Every QTimer but one.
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

// The expiries of one TTimer only: every other timer (the error-box
// watcher's, the journal's pause before its recovery copy, Qt's own) runs.
// A TTimer's QTimer is a member of it, so the receiver of its expiries is the
// one object that lies inside the TTimer's own bytes.
class FlightTimerHold : public QObject {
 public:
  explicit FlightTimerHold(const lab::TTimer& timer)
      : begin_(reinterpret_cast<std::uintptr_t>(&timer)), end_(begin_ + sizeof(lab::TTimer)) {
    QApplication::instance()->installEventFilter(this);
  }
  ~FlightTimerHold() override { QApplication::instance()->removeEventFilter(this); }
  FlightTimerHold(const FlightTimerHold&) = delete;
  FlightTimerHold& operator=(const FlightTimerHold&) = delete;

  bool eventFilter(QObject* receiver, QEvent* event) override {
    const auto at = reinterpret_cast<std::uintptr_t>(receiver);
    return event->type() == QEvent::Timer && at >= begin_ && at < end_;
  }

 private:
  std::uintptr_t begin_, end_;
};

}  // namespace lab_test
