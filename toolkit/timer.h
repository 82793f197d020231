#pragma once
#include <functional>

#include <QObject>
#include <QTimer>

namespace lab {

// The periodic timer. Each expiry runs OnTimer once; late expiries are not
// made up, the handler simply runs at the next one.
class TTimer : public QObject {
 public:
  explicit TTimer(QObject* parent);

  int Interval() const { return timer_.interval(); }
  void SetInterval(int ms) { timer_.setInterval(ms); }
  bool Enabled() const { return timer_.isActive(); }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // Runs one expiry now, as the event loop would (for tests and benchmarks).
  void Fire();

 private:
  QTimer timer_;
};

}  // namespace lab
