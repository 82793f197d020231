#pragma once
#include <functional>

#include <QObject>
#include <QTimer>

namespace lab {

// The periodic timer. Each expiry runs OnTimer once; late expiries are not
// made up, the handler simply runs at the next one.
//
// Slow motion: with a slowdown of n the expiries come n times as far apart
// as the interval says, while Interval() stays what was set, so a handler
// that counts Interval() per expiry counts the same time per expiry at every
// speed.
class TTimer : public QObject {
 public:
  explicit TTimer(QObject* parent);

  int Interval() const { return interval_; }  // as set, whatever the slowdown
  void SetInterval(int ms);
  int Slowdown() const { return slowdown_; }
  void SetSlowdown(int divisor);                          // 1 and up; 1 is real time
  int RealInterval() const { return timer_.interval(); }  // Interval() × Slowdown()
  bool Enabled() const { return timer_.isActive(); }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // Runs one expiry now, as the event loop would (for tests and benchmarks).
  void Fire();

 private:
  QTimer timer_;
  int interval_ = 0;
  int slowdown_ = 1;
};

}  // namespace lab
