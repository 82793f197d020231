/*
 * Runs a handler periodically on one QTimer, which holds the set interval times the slowdown: 20
 * ms at slowdown 5 expires every 100 ms.
 */
#include "toolkit/timer.h"

#include "toolkit/application.h"

namespace lab {

TTimer::TTimer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void TTimer::SetInterval(int ms) {
  interval_ = ms;
  timer_.setInterval(interval_ * slowdown_);
}

void TTimer::SetSlowdown(int divisor) {
  // Returning early on an unchanged divisor spares a running timer the restart; values below 1 are
  // ignored.
  if (divisor < 1 || divisor == slowdown_) return;
  slowdown_ = divisor;
  timer_.setInterval(interval_ * slowdown_);  // a running timer restarts with it
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == timer_.isActive()) return;  // switching on again keeps the phase
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}

void TTimer::Fire() {
  // An empty OnTimer is skipped, since calling it would throw.
  if (OnTimer) TApplication::Guard(OnTimer);
}

}  // namespace lab
