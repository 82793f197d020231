// The journal's figures, offscreen: opening its window (made, shown, and
// painted with its four charts) and adding a row to a journal of 200 rows
// until the four charts have repainted; beside four bare QChartViews with
// the same series (the same points and curves, set straight into Qt Charts:
// no table, no model, no recovery copy).

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QWindow>

#include "bench/show_exposed.h"
#include "journal/graphs/graph_data.h"
#include "journal/model/theory.h"
#include "journal/window/graph_panel.h"
#include "journal/window/journal_window.h"
#include "toolkit/application.h"

namespace {

using lab::journal::GraphData;
using lab::journal::Journal;
using lab::journal::JournalWindow;

// A class's journal: steps 4 to 8 repeated, at 40 cm/s over the angles and
// at 45° over the speeds, the readings a little off the theory.
Journal Rows(int count) {
  Journal journal;
  journal.pupil = "Иванова Мария";
  journal.className = "9 «Б»";
  for (int i = 0; i < count; ++i) {
    const bool angles = i % 3 != 2;
    const double speed = angles ? 40 : 20 + 10 * (i % 7);
    const double angle = angles ? 10 + 5 * (i % 15) : 45;
    const lab::journal::Theory t = lab::journal::TheoryOf(speed, angle);
    const double off = 1 + 0.01 * ((i * 7) % 5 - 2);
    journal.rows.push_back({speed, angle, t.timeS * off, t.rangeCm * off, t.heightCm * off});
  }
  return journal;
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  void Watch(QWidget* widget) { widget->installEventFilter(this); }
  int Count() const { return count_; }
  void Reset() { count_ = 0; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count_;
    return false;
  }

 private:
  int count_ = 0;
};

// Runs the event loop until `painted` paint events have come (the charts'
// scenes post their updates in steps), or it has nothing more to do.
void FlushUntilPainted(const PaintCounter& counter, int painted) {
  for (int i = 0; i < 50 && counter.Count() < painted; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
  }
}

using bench::ShowExposed;

QList<QChartView*> ChartViews(QWidget& window) { return window.findChildren<QChartView*>(); }

void WatchCharts(PaintCounter& counter, QWidget& window) {
  for (QChartView* view : ChartViews(window)) counter.Watch(view->viewport());
}

// ---------------------------------------------------------------- the journal

// Opening: the window made with the journal shown in it, until its four
// charts are painted; closed and destroyed outside the timing.
void BM_JournalOpen(benchmark::State& state) {
  const Journal journal = Rows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PaintCounter counter;
    auto window = std::make_unique<JournalWindow>();
    if (!journal.rows.empty()) window->SetJournal(journal, QString(), false);
    WatchCharts(counter, *window);
    ShowExposed(*window);
    FlushUntilPainted(counter, 4);
    state.PauseTiming();
    if (counter.Count() < 4) state.SkipWithError("the charts were not painted");
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JournalOpen)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// A «стоп» offers a row to a journal of 200 rows (its t goes on t(α)): the
// table, the summary, the four charts redrawn and painted, the recovery copy
// written. The journal is put back to its 200 rows outside the timing.
void BM_JournalAddRow(benchmark::State& state) {
  const Journal journal = Rows(200);
  JournalWindow window;
  window.SetJournal(journal, QString(), false);
  PaintCounter counter;
  WatchCharts(counter, window);
  ShowExposed(window);
  FlushUntilPainted(counter, 4);
  int charts = 0, rounds = 0;
  std::chrono::duration<double, std::milli> offer{}, paint{};
  for (auto _ : state) {
    state.PauseTiming();
    window.SetJournal(journal, QString(), false);
    FlushUntilPainted(counter, 1 << 30);
    counter.Reset();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    window.OfferStop(40, 45, 0.68);
    const auto offered = std::chrono::steady_clock::now();
    FlushUntilPainted(counter, 4);
    offer += offered - start;
    paint += std::chrono::steady_clock::now() - offered;
    charts += counter.Count();
    ++rounds;
  }
  // Where the time goes: the row taken in (table, graphs' data and series,
  // summary, recovery copy), then the event loop's painting.
  state.counters["offer_ms"] = offer.count() / rounds;
  state.counters["paint_ms"] = paint.count() / rounds;
  state.counters["charts_painted"] = static_cast<double>(charts) / rounds;
}
BENCHMARK(BM_JournalAddRow)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- bare Qt Charts

// The size of the journal's four charts together in its window as it opens:
// the bare views are given the same, so both paint as many pixels.
QSize JournalGraphsSize() {
  static const QSize size = [] {
    JournalWindow window;
    ShowExposed(window);
    QCoreApplication::processEvents();
    return window.Graphs()->size();
  }();
  return size;
}

// Four chart views, two by two, each a scatter and a line series on two
// value axes: what Qt Charts itself costs for the journal's graphs.
class BareCharts : public QWidget {
 public:
  BareCharts() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
      auto* chart = new QChart;
      chart->setAnimationOptions(QChart::NoAnimation);
      curves_[i] = new QLineSeries;
      points_[i] = new QScatterSeries;
      points_[i]->setMarkerSize(8);
      chart->addSeries(curves_[i]);
      chart->addSeries(points_[i]);
      x_[i] = new QValueAxis;
      y_[i] = new QValueAxis;
      chart->addAxis(x_[i], Qt::AlignBottom);
      chart->addAxis(y_[i], Qt::AlignLeft);
      for (QAbstractSeries* s :
           {static_cast<QAbstractSeries*>(curves_[i]), static_cast<QAbstractSeries*>(points_[i])}) {
        s->attachAxis(x_[i]);
        s->attachAxis(y_[i]);
      }
      views_[i] = new QChartView(chart, this);
      views_[i]->setRenderHint(QPainter::Antialiasing);
      grid->addWidget(views_[i], i / 2, i % 2);
    }
  }

  void Show(const Journal& journal) {
    for (int i = 0; i < 4; ++i) {
      const GraphData graph = MakeGraph(lab::journal::GraphKinds[i], journal);
      x_[i]->setRange(graph.x.min, graph.x.max);
      y_[i]->setRange(graph.y.min, graph.y.max);
      curves_[i]->replace(Points(graph.curve));
      points_[i]->replace(Points(graph.points));
    }
  }

  void Watch(PaintCounter& counter) {
    for (QChartView* view : views_) counter.Watch(view->viewport());
  }

 private:
  static QList<QPointF> Points(const std::vector<lab::journal::GraphPoint>& points) {
    QList<QPointF> out;
    for (const auto& p : points) out.append(QPointF(p.x, p.y));
    return out;
  }

  std::array<QChartView*, 4> views_{};
  std::array<QLineSeries*, 4> curves_{};
  std::array<QScatterSeries*, 4> points_{};
  std::array<QValueAxis*, 4> x_{};
  std::array<QValueAxis*, 4> y_{};
};

void BM_BareChartsOpen(benchmark::State& state) {
  const Journal journal = Rows(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    PaintCounter counter;
    auto charts = std::make_unique<BareCharts>();
    charts->resize(JournalGraphsSize());
    charts->Show(journal);
    charts->Watch(counter);
    ShowExposed(*charts);
    FlushUntilPainted(counter, 4);
    state.PauseTiming();
    if (counter.Count() < 4) state.SkipWithError("the charts were not painted");
    charts.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BareChartsOpen)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// The same row added: the four graphs' data made again and set into the
// series, until the four views are painted.
void BM_BareChartsAddRow(benchmark::State& state) {
  const Journal journal = Rows(200);
  Journal added = journal;
  added.rows.push_back({40, 45, 0.68, std::nullopt, std::nullopt});
  BareCharts charts;
  charts.resize(JournalGraphsSize());
  charts.Show(journal);
  PaintCounter counter;
  charts.Watch(counter);
  ShowExposed(charts);
  FlushUntilPainted(counter, 4);
  int painted = 0, rounds = 0;
  std::chrono::duration<double, std::milli> offer{}, paint{};
  for (auto _ : state) {
    state.PauseTiming();
    charts.Show(journal);
    FlushUntilPainted(counter, 1 << 30);
    counter.Reset();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    charts.Show(added);
    const auto shown = std::chrono::steady_clock::now();
    FlushUntilPainted(counter, 4);
    offer += shown - start;
    paint += std::chrono::steady_clock::now() - shown;
    painted += counter.Count();
    ++rounds;
  }
  state.counters["offer_ms"] = offer.count() / rounds;
  state.counters["paint_ms"] = paint.count() / rounds;
  state.counters["charts_painted"] = static_cast<double>(painted) / rounds;
}
BENCHMARK(BM_BareChartsAddRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The recovery copy each change writes goes to a folder of the run's own.
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
