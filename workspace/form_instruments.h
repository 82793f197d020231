#pragma once
// The lab window's instruments (lab_contract/lab_instruments.h), all off at
// start, so that the window is the usual one until the pupil (or the lab
// journal) turns one on:
// - time control: the flight's timer ticks 2, 4 or 10 times as far apart in
//   real time, while the model still counts 20 ms per tick, so every readout
//   and position per tick is that of real time;
// - single ticks: while the flight is stopped, run exactly n ticks, each the
//   same as one of the timer's (readout, figures, landing clamp);
// - the path of the flight: a dot at the ball's centre at every tick since
//   the last «начало» or throw, with a cross where the rulers read the
//   highest point (the middle of the ball's bottom) and the landing (the
//   ball's left edge at its bottom), drawn on the window's surface under
//   every control.
//
// The journal drives them through LabInstruments alone and learns of every
// change through OnChange. Keys in the lab window: `[` slower, `]`
// faster, `.` one tick, Shift+`.` ten ticks, `T` the path (the same keys of a
// Russian layout: х, ъ, ю, е); see HandleKey.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "lab_contract/lab_instruments.h"
#include "lab_contract/stopped_flight.h"
#include "model/flight_marks.h"

class QKeyEvent;

namespace lab {

class DotTrace;
class FlightScene;
class TForm;
class TTimer;
struct FlightState;

// A pixel of the window's client area: a dot's or a cross's centre.
struct TracePoint {
  int x = 0, y = 0;
  bool operator==(const TracePoint&) const = default;
};

class FormInstruments final : public LabInstruments {
 public:
  explicit FormInstruments(TForm& window);
  ~FormInstruments() override;
  FormInstruments(const FormInstruments&) = delete;
  FormInstruments& operator=(const FormInstruments&) = delete;

  // Time control. SetSlowdown takes one of Slowdowns and returns false for
  // any other value; the window's title tells the speed («… — замедление ×¼»,
  // nothing at ×1). Slower and Faster go one step along Slowdowns.
  bool SetSlowdown(int divisor) override;
  int Slowdown() const { return slowdown_; }
  void Slower();
  void Faster();

  // Single ticks: while the flight is stopped, runs n ticks, each exactly as
  // an expiry of the timer runs it; returns how many ran (0 while the flight
  // runs or before the workspace is built).
  int StepTicks(int n) override;
  bool CanStep() const;
  // Called once after each run of single ticks that ran at least one.
  std::function<void()> OnStepped;

  // The moment of the flight as it stands, since the last throw: back on
  // the cart after the top, within a tick of the top, or in flight.
  StopMoment Moment() const;

  // The path of the flight.
  void SetTraceShown(bool shown) override;
  bool TraceShown() const;
  // The crosses: the middle of the ball's bottom at the highest point once
  // the ball has passed it, and the ball's bottom left corner where the
  // landing clamp first held it (model/flight_marks.h). Each is the point of
  // the ball that the rulers measure there: heights from the ball's bottom,
  // the range from its left edge.
  std::optional<TracePoint> Peak() const { return BottomMiddleOf(marks_.Peak()); }
  std::optional<TracePoint> Landing() const { return BottomLeftOf(marks_.Landing()); }
  const DotTrace& Trace() const { return *trace_; }

  InstrumentState State() const override;

  // What the window tells the instruments.
  void Attach(TTimer& timer, const FlightState& flight, FlightScene& scene);  // workspace built
  void BeforeTick();
  void AfterTick();
  void NewThrow();         // «начало», or a launch changed by a slider
  void RunStateChanged();  // «пуск» or «стоп»
  // An instrument key, as the lab window passes it on when no control took
  // it and no field has the focus; false for any other key.
  bool HandleKey(const QKeyEvent& event);

 private:
  TracePoint BallCentre() const;
  std::optional<TracePoint> BottomMiddleOf(const std::optional<FigureMark>& mark) const;
  std::optional<TracePoint> BottomLeftOf(const std::optional<FigureMark>& mark) const;
  void Changed();

  TForm& window_;
  std::unique_ptr<DotTrace> trace_;
  TTimer* timer_ = nullptr;
  const FlightState* flight_ = nullptr;
  FlightScene* scene_ = nullptr;
  int slowdown_ = 1;
  // The path since the last throw: whether its starting point is in, the
  // ticks since the throw, and its top and landing.
  bool started_ = false;
  std::int64_t ticks_ = 0;
  FlightMarks marks_;
};

}  // namespace lab
