#include "workspace/form_instruments.h"

#include <algorithm>

#include <QKeyEvent>
#include <QString>

#include "model/flight_scene.h"
#include "toolkit/application.h"
#include "toolkit/dot_trace.h"
#include "toolkit/form.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "workspace/layout.h"

namespace lab {
namespace {

// What the title says after the window's own title at each slowdown.
QString CaptionSuffix(int slowdown) {
  switch (slowdown) {
    case 2: return LabText(texts::SlowdownHalf);
    case 4: return LabText(texts::SlowdownQuarter);
    case 10: return LabText(texts::SlowdownTenth);
    default: return {};
  }
}

enum class KeyAction { None, Slower, Faster, Step, TenSteps, Trace };

// Keys are told apart by the key they report, so that the same physical key
// works on a US and on a Russian layout: there `[`, `]`, `.`, `T` type х, ъ,
// ю, е, which Qt reports as the upper-case letter. The `.` of the Russian
// layout (on the US `/`) is Key_Period too, and its Shift gives a comma.
KeyAction ActionOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return KeyAction::None;
  const bool shift = mods & Qt::ShiftModifier;
  switch (event.key()) {
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
    case 0x0425:  // Х
      return KeyAction::Slower;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
    case 0x042A:  // Ъ
      return KeyAction::Faster;
    case Qt::Key_Period:
    case 0x042E:  // Ю
      return shift ? KeyAction::TenSteps : KeyAction::Step;
    case Qt::Key_Greater: return KeyAction::TenSteps;
    case Qt::Key_Comma:
      // Shift+`.` of the Russian layout; the keypad's separator in locales
      // that put a comma there. The US comma is neither.
      if (shift) return KeyAction::TenSteps;
      return (mods & Qt::KeypadModifier) ? KeyAction::Step : KeyAction::None;
    case Qt::Key_T:
    case 0x0415:  // Е
      return KeyAction::Trace;
    default: return KeyAction::None;
  }
}

}  // namespace

FormInstruments::FormInstruments(TForm& window)
    : window_(window), trace_(std::make_unique<DotTrace>(window)) {
  window_.PaintBelowFigures = [trace = trace_.get()](QPainter& painter, const QRegion& region) {
    trace->Paint(painter, region);
  };
}

FormInstruments::~FormInstruments() { window_.PaintBelowFigures = nullptr; }

bool FormInstruments::SetSlowdown(int divisor) {
  if (std::find(Slowdowns.begin(), Slowdowns.end(), divisor) == Slowdowns.end()) return false;
  if (divisor == slowdown_) return true;
  const QString oldSuffix = CaptionSuffix(slowdown_);
  QString caption = window_.Caption();
  if (!oldSuffix.isEmpty() && caption.endsWith(oldSuffix)) caption.chop(oldSuffix.size());
  slowdown_ = divisor;
  window_.SetCaption(caption + CaptionSuffix(slowdown_));
  if (timer_) timer_->SetSlowdown(slowdown_);
  Changed();
  return true;
}

void FormInstruments::Slower() {
  const auto at = std::find(Slowdowns.begin(), Slowdowns.end(), slowdown_);
  if (at + 1 != Slowdowns.end()) SetSlowdown(*(at + 1));
}

void FormInstruments::Faster() {
  const auto at = std::find(Slowdowns.begin(), Slowdowns.end(), slowdown_);
  if (at != Slowdowns.begin()) SetSlowdown(*(at - 1));
}

bool FormInstruments::CanStep() const { return timer_ != nullptr && !timer_->Enabled(); }

int FormInstruments::StepTicks(int n) {
  int ran = 0;
  // An error box shown by a tick lets the pupil start the flight meanwhile:
  // the steps end there.
  for (; ran < n && CanStep(); ++ran) timer_->Fire();
  if (ran > 0 && OnStepped) TApplication::Guard([this] { OnStepped(); });
  return ran;
}

StopMoment FormInstruments::Moment() const {
  if (flight_ == nullptr) return StopMoment::InFlight;
  return StopMomentOf(marks_.MomentAt(ticks_, *flight_));
}

bool FormInstruments::TraceShown() const { return trace_->Shown(); }

void FormInstruments::SetTraceShown(bool shown) {
  if (shown == trace_->Shown()) return;
  trace_->SetShown(shown);
  Changed();
}

InstrumentState FormInstruments::State() const { return {slowdown_, TraceShown(), CanStep()}; }

void FormInstruments::Attach(TTimer& timer, const FlightState& flight, FlightScene& scene) {
  timer_ = &timer;
  flight_ = &flight;
  scene_ = &scene;
  timer_->SetSlowdown(slowdown_);
  Changed();
}

TracePoint FormInstruments::BallCentre() const {
  FlightFigure& ball = scene_->Ball();
  return {ball.Left() + ball.Width() / 2, ball.Top() + ball.Height() / 2};
}

// The rulers measure heights from the ball's bottom (the vertical ruler's
// zero is the bottom of the ball at rest) and the range from its left edge:
// the crosses stand where a pupil reads them. The height at the top is read
// at the middle of the ball; the landing at its left edge, on the cart.
std::optional<TracePoint> FormInstruments::BottomMiddleOf(
    const std::optional<FigureMark>& mark) const {
  if (!mark || scene_ == nullptr) return std::nullopt;
  const FlightFigure& ball = scene_->Ball();
  return TracePoint{mark->left + ball.Width() / 2, mark->top + ball.Height()};
}

std::optional<TracePoint> FormInstruments::BottomLeftOf(
    const std::optional<FigureMark>& mark) const {
  if (!mark || scene_ == nullptr) return std::nullopt;
  return TracePoint{mark->left, mark->top + scene_->Ball().Height()};
}

void FormInstruments::NewThrow() {
  trace_->Clear();
  started_ = false;
  ticks_ = 0;
  marks_ = FlightMarks();
}

void FormInstruments::BeforeTick() {
  if (started_ || scene_ == nullptr) return;
  // The first tick since the throw: the point it starts from.
  const TracePoint from = BallCentre();
  trace_->AddDot({from.x, from.y});
  started_ = true;
}

void FormInstruments::AfterTick() {
  if (scene_ == nullptr) return;
  const TracePoint at = BallCentre();
  trace_->AddDot({at.x, at.y});
  if (marks_.Landing()) return;
  const bool peakKnown = marks_.Peak().has_value();
  marks_.AfterTick(++ticks_, *flight_, *scene_);
  if (!peakKnown && marks_.Peak()) {
    const TracePoint peak = *Peak();
    trace_->AddMarker({peak.x, peak.y});
  }
  if (const std::optional<TracePoint> landing = Landing())
    trace_->AddMarker({landing->x, landing->y});
}

void FormInstruments::RunStateChanged() { Changed(); }

void FormInstruments::Changed() {
  if (OnChange) TApplication::Guard([this] { OnChange(State()); });
}

bool FormInstruments::HandleKey(const QKeyEvent& event) {
  switch (ActionOf(event)) {
    case KeyAction::None: return false;
    case KeyAction::Slower: Slower(); break;
    case KeyAction::Faster: Faster(); break;
    case KeyAction::Step: StepTicks(1); break;
    case KeyAction::TenSteps: StepTicks(10); break;
    case KeyAction::Trace:  // a held key does not make the path blink
      if (!event.isAutoRepeat()) SetTraceShown(!TraceShown());
      break;
  }
  return true;
}

}  // namespace lab
