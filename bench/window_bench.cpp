// The window's tick, offscreen: one Timer1Timer plus the repaint it causes,
// beside one step of the reference window's moving circle and beside a
// repaint of the whole client area; and the area one tick repaints, beside
// the boxes the figures left and entered.

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include <QApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWindow>

#include "minimal_window.h"
#include "show_exposed.h"
#include "toolkit/application.h"
#include "toolkit/edit.h"
#include "toolkit/timer.h"
#include "workspace/form1.h"

namespace {

// A fresh flight is started after this many ticks (35 is the default
// flight's landing), so the figures stay in view.
constexpr int FlightTicks = 40;

// Runs everything that is pending, the way the event loop would before the
// next tick: the events already posted, then those they posted in turn (Qt
// leaves events posted while it delivers for its next pass, such as the
// update requests of the boxes a tick invalidated).
void Flush() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
}

// Shows a window, waits until it is exposed and runs what that posted.
void ShowAndFlush(QWidget& window) {
  bench::ShowExposed(window);
  Flush();
}

// The windows live until main() ends, before the application does.
std::unique_ptr<lab::TForm1> g_form;
std::unique_ptr<bench::MinimalWindow> g_minimal;

// The lab's window, shown, with the title screens passed.
lab::TForm1& Window() {
  if (!g_form) {
    g_form = std::make_unique<lab::TForm1>();
    ShowAndFlush(*g_form);
    g_form->Button8Click();  // "эксперимент": the workspace comes into view
    Flush();
  }
  return *g_form;
}

void Restart(lab::TForm1& form) {
  form.Button2Click();  // "начало"
  Flush();
}

// One timed tick after another, as the timer runs them; a fresh flight,
// untimed, every FlightTicks ticks.
void TickFlights(benchmark::State& state, lab::TForm1& form) {
  Restart(form);
  int tick = 0;
  for (auto _ : state) {
    form.Timer1->Fire();
    Flush();
    if (++tick == FlightTicks) {
      state.PauseTiming();
      tick = 0;
      Restart(form);
      state.ResumeTiming();
    }
  }
}

void BM_WindowTick(benchmark::State& state) { TickFlights(state, Window()); }
BENCHMARK(BM_WindowTick)->Unit(benchmark::kMicrosecond);

// The same tick with the path of the flight shown: a dot more per tick, and
// every repaint walks the dots of the flight so far.
void BM_WindowTickWithPath(benchmark::State& state) {
  lab::TForm1& form = Window();
  form.Instruments().SetTraceShown(true);
  TickFlights(state, form);
  form.Instruments().SetTraceShown(false);
  Flush();
}
BENCHMARK(BM_WindowTickWithPath)->Unit(benchmark::kMicrosecond);

// Reference: the bare Qt window moving one painted circle, one timer step.
void BM_MinimalCircleTick(benchmark::State& state) {
  if (!g_minimal) g_minimal = std::make_unique<bench::MinimalWindow>(/*withCircle=*/true);
  bench::MinimalWindow& window = *g_minimal;
  ShowAndFlush(window);
  for (auto _ : state) {
    window.Step();
    Flush();
  }
}
BENCHMARK(BM_MinimalCircleTick)->Unit(benchmark::kMicrosecond);

// Reference: the lab's window repainted whole, as a full-window update would.
void BM_WindowFullRepaint(benchmark::State& state) {
  lab::TForm1& form = Window();
  Restart(form);
  for (auto _ : state) {
    form.update();
    Flush();
  }
}
BENCHMARK(BM_WindowFullRepaint)->Unit(benchmark::kMicrosecond);

// Collects, in window coordinates, everything the window's widgets paint.
class PaintRecorder : public QObject {
 public:
  explicit PaintRecorder(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~PaintRecorder() override { qApp->removeEventFilter(this); }
  QRegion Take() { return std::exchange(painted_, QRegion()); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Paint && object->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(object);
      if (widget == &window_ || window_.isAncestorOf(widget)) {
        const QPoint offset = widget->mapTo(&window_, QPoint(0, 0));
        painted_ += static_cast<QPaintEvent*>(event)->region().translated(offset);
      }
    }
    return false;
  }

 private:
  QWidget& window_;
  QRegion painted_;
};

long long Area(const QRegion& region) {
  long long area = 0;
  for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
  return area;
}

// Not a timing: one default flight, tick by tick, reporting per tick the
// area repainted beside the area of the figures' old and new boxes (both
// outside the time readout, which every tick rewrites), and the readout's
// own repaint beside its box.
void BM_WindowRepaintArea(benchmark::State& state) {
  lab::TForm1& form = Window();
  Restart(form);
  const QRect client = form.rect();
  const QRect readout(form.Edit3->mapTo(&form, QPoint(0, 0)), form.Edit3->size());
  lab::TShape* figures[] = {form.Shape1, form.Shape2, form.Shape3, form.Shape4};
  long long painted = 0, boxes = 0, readoutPainted = 0, ticks = 0;
  for (auto _ : state) {
    PaintRecorder recorder(form);
    Restart(form);
    recorder.Take();
    for (int tick = 0; tick < FlightTicks; ++tick) {
      QRect before[4];
      for (int i = 0; i < 4; ++i) before[i] = figures[i]->BoundsRect();
      form.Timer1->Fire();
      Flush();
      QRegion moved;
      for (int i = 0; i < 4; ++i)
        if (figures[i]->BoundsRect() != before[i])
          moved += QRegion(before[i]) + figures[i]->BoundsRect();
      moved &= client;
      const QRegion p = recorder.Take();
      painted += Area(p - readout);
      boxes += Area(moved - readout);
      readoutPainted += Area(p & readout);
      ++ticks;
    }
  }
  const auto perTick = [&](long long v) {
    return static_cast<double>(v) / static_cast<double>(ticks);
  };
  state.counters["painted_px"] = perTick(painted);
  state.counters["boxes_px"] = perTick(boxes);
  state.counters["readout_painted_px"] = perTick(readoutPainted);
  state.counters["readout_px"] = static_cast<double>(Area(readout));
  state.counters["client_px"] = static_cast<double>(Area(client));
}
BENCHMARK(BM_WindowRepaintArea)->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_form.reset();
  g_minimal.reset();
  return 0;
}
