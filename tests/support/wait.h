#pragma once
// Waiting in GUI tests: for a condition, never for a length of time. The
// bound is only there so that a fault ends in a failure with a message rather
// than in ctest's timeout; no machine, however busy, comes near it.

#include <QApplication>
#include <QMetaObject>
#include <QTest>
#include <QWidget>
#include <memory>

namespace lab_test {

inline constexpr int HangBoundMs = 120'000;

// Runs the event loop until `condition` holds; false if it never did.
template <class Condition>
bool WaitFor(Condition condition) {
  return QTest::qWaitFor(condition, HangBoundMs);
}

inline bool WaitForExposed(QWidget* window) {
  return QTest::qWaitForWindowExposed(window, HangBoundMs);
}

// Returns once everything posted before the call has been delivered and has
// run to its end: a queued call that raises a modal box has had its box
// answered by then, since posted events are delivered in order and the
// outer loop goes on only once the box's own loop has ended.
inline bool DeliverPosted() {
  const auto delivered = std::make_shared<bool>(false);
  QMetaObject::invokeMethod(
      QApplication::instance(), [delivered] { *delivered = true; }, Qt::QueuedConnection);
  return WaitFor([delivered] { return *delivered; });
}

}  // namespace lab_test
