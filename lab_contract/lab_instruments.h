#pragma once
// The lab's instruments for measuring well, as the journal drives them: the
// speed of time, single ticks of a stopped flight and the path of the
// flight. All are off at start, so the lab is the usual one until the pupil
// (or the journal) turns one on. The desktop window implements it
// (workspace/form_instruments.h); the journal knows the instruments only
// through this class.

#include <array>
#include <functional>

namespace lab {

struct InstrumentState {
  int slowdown = 1;         // 1, 2, 4 or 10: a tick's real time ÷ its 20 ms
  bool traceShown = false;  // the path of the flight is drawn
  bool canStep = false;     // the flight is stopped: StepTicks runs ticks
  bool operator==(const InstrumentState&) const = default;
};

class LabInstruments {
 public:
  // The speeds of time, from real time to the slowest.
  static constexpr std::array<int, 4> Slowdowns{1, 2, 4, 10};

  virtual ~LabInstruments() = default;

  // One of Slowdowns; false (and nothing changed) for any other value. The
  // model still counts 20 ms per tick, so every readout and position per
  // tick is that of real time.
  virtual bool SetSlowdown(int divisor) = 0;
  // While the flight is stopped, runs n ticks, each exactly as the timer
  // runs one; returns how many ran (0 while the flight runs).
  virtual int StepTicks(int n) = 0;
  // The path of the flight: a dot at the ball's centre at every tick since
  // the last throw, crosses at the highest point and at the landing.
  virtual void SetTraceShown(bool shown) = 0;
  virtual InstrumentState State() const = 0;

  // Called after every change of State(), made here or by the lab's own
  // keys: speed, path shown, flight started or stopped.
  std::function<void(const InstrumentState&)> OnChange;
};

}  // namespace lab
