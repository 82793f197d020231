#include "toolkit/timer.h"

#include "toolkit/application.h"

namespace lab {

TTimer::TTimer(QObject* parent) : QObject(parent) {
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == timer_.isActive()) return;  // switching on again keeps the phase
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}

void TTimer::Fire() {
  if (OnTimer) TApplication::Guard(OnTimer);
}

}  // namespace lab
