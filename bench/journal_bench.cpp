// The journal's figures, offscreen, each beside four bare QChartViews that
// show the same titles, labels, points and curves (set straight into Qt
// Charts: no table, no model, no summary, no recovery copy), on the path the
// program takes:
// - opening: the window made, filled and shown, until its four charts have
//   painted (the charts likewise);
// - a file opened into the shown window (the charts: the file read and
//   shown in them);
// - a «стоп» (OfferStop) on a journal of N rows;
// - every row selected (Ctrl+A) and deleted (Delete) (the charts: emptied).
// N runs up to the largest journal the program writes (MaxRows), so that a
// cost that grows faster than the rows shows in the growth from one N to the
// next.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <memory>

#include <QApplication>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLineSeries>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "bench/journal_bench_main.h"
#include "bench/show_exposed.h"
#include "journal/charts/graph_chart.h"
#include "journal/file/journal_file.h"
#include "journal/graphs/graph_data.h"
#include "journal/model/journal_limits.h"
#include "journal/model/theory.h"
#include "journal/window/graph_panel.h"
#include "journal/window/journal_table_model.h"
#include "journal/window/journal_window.h"
#include "toolkit/application.h"

namespace {

using lab::journal::GraphData;
using lab::journal::Journal;
using lab::journal::JournalWindow;

// The sizes of a teacher's merged class, up to the largest journal the
// program writes; a «стоп» adds a row to one a row short of it.
constexpr int LargestJournal = static_cast<int>(lab::journal::MaxRows);
void JournalSizes(benchmark::internal::Benchmark* b) {
  for (int rows : {1000, 3000, LargestJournal}) b->Arg(rows);
}
void StopSizes(benchmark::internal::Benchmark* b) {
  for (int rows : {200, 1000, 3000, LargestJournal - 1}) b->Arg(rows);
}

// A merged class's journal: two rows in three at 40 cm/s over the angles,
// every third at 45° with a speed of its own (typed to the hundredth), so
// that the speeds to choose from grow with the rows; the readings a little
// off the theory, to the digits a pupil reads.
Journal Rows(int count) {
  Journal journal;
  journal.pupil = "Иванова Мария";
  journal.className = "9 «Б»";
  journal.rows.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const bool angles = i % 3 != 2;
    const double speed = angles ? 40 : (500 + i / 3) / 100.0;
    const double angle = angles ? 10 + 5 * (i % 15) : 45;
    const lab::journal::Theory t = lab::journal::TheoryOf(speed, angle);
    const double off = 1 + 0.01 * ((i * 7) % 5 - 2);
    // As read: the time readout to a tick, the rulers to a millimetre.
    // (divided by a whole number, so that the value is the nearest double to
    // its few decimals and the file writes them as a pupil would).
    const auto read = [](double value, double perUnit) {
      return std::round(value * perUnit) / perUnit;
    };
    journal.rows.push_back({speed, angle, read(t.timeS * off, 50), read(t.rangeCm * off, 10),
                            read(t.heightCm * off, 10)});
  }
  return journal;
}

// The journal of `count` rows saved once in the run's folder.
QString FileOf(int count) {
  static QTemporaryDir folder;
  static std::map<int, QString> files;
  QString& path = files[count];
  if (path.isEmpty()) {
    path = folder.filePath(QStringLiteral("rows-%1.lab.json").arg(count));
    // A file the program would refuse (its box would wait for an answer).
    if (!lab::journal::SaveJournal(Rows(count), path).isEmpty() ||
        !lab::journal::LoadJournal(path).journal)
      path = QString();
  }
  return path;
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

// Everything pending done, painted or not.
void Settle(PaintCounter& counter) {
  FlushUntilPainted(counter, 1 << 30);
  counter.Reset();
}

using bench::ShowExposed;

// The journal shown with its four graphs two by two (its widest
// arrangement, which a screen of 1920 pixels gives it when the lab is
// elsewhere): every step below then repaints all four charts, the most the
// journal ever paints.
void ShowWide(JournalWindow& window) {
  window.resize(1800, 1000);
  ShowExposed(window);
}

void WatchCharts(PaintCounter& counter, QWidget& window) {
  for (QChartView* view : window.findChildren<QChartView*>()) counter.Watch(view->viewport());
}

// The time of one step and of the painting after it, for the counters.
struct Split {
  std::chrono::duration<double, std::milli> step{}, paint{};
  int painted = 0, rounds = 0;

  template <typename Step>
  void Time(PaintCounter& counter, Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    const auto stepped = std::chrono::steady_clock::now();
    FlushUntilPainted(counter, 4);
    this->step += stepped - start;
    paint += std::chrono::steady_clock::now() - stepped;
    painted += counter.Count();
    ++rounds;
  }

  void Report(benchmark::State& state) const {
    if (rounds == 0) return;
    state.counters["step_ms"] = step.count() / rounds;
    state.counters["paint_ms"] = paint.count() / rounds;
    state.counters["charts_painted"] = static_cast<double>(painted) / rounds;
    if (painted < 4 * rounds) state.SkipWithError("the charts were not painted");
  }
};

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
    ShowWide(*window);
    FlushUntilPainted(counter, 4);
    state.PauseTiming();
    if (counter.Count() < 4) state.SkipWithError("the charts were not painted");
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JournalOpen)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

// «Открыть…» in the shown journal: the file read, checked and shown, until
// the four charts are painted. Emptied again outside the timing.
void BM_JournalOpenFile(benchmark::State& state) {
  const QString path = FileOf(static_cast<int>(state.range(0)));
  if (path.isEmpty()) return state.SkipWithError("the journal could not be saved and read");
  JournalWindow window;
  PaintCounter counter;
  WatchCharts(counter, window);
  ShowWide(window);
  Split split;
  for (auto _ : state) {
    state.PauseTiming();
    window.SetJournal(Journal{}, QString(), false);
    Settle(counter);
    state.ResumeTiming();
    split.Time(counter, [&] { window.OpenFile(path); });
  }
  split.Report(state);
}
BENCHMARK(BM_JournalOpenFile)->Apply(JournalSizes)->Unit(benchmark::kMillisecond);

// A «стоп» offers a row to a journal of N rows (its t goes on t(α)): the
// table, the summary, the four charts redrawn and painted, the recovery copy
// handed to its thread. Put back to N rows outside the timing.
void BM_JournalAddRow(benchmark::State& state) {
  const Journal journal = Rows(static_cast<int>(state.range(0)));
  JournalWindow window;
  window.SetJournal(journal, QString(), false);
  PaintCounter counter;
  WatchCharts(counter, window);
  ShowWide(window);
  Split split;
  for (auto _ : state) {
    state.PauseTiming();
    window.SetJournal(journal, QString(), false);
    Settle(counter);
    state.ResumeTiming();
    split.Time(counter, [&] { window.OfferStop(40, 45, 0.68); });
  }
  split.Report(state);
}
BENCHMARK(BM_JournalAddRow)->Apply(StopSizes)->Unit(benchmark::kMillisecond);

// Every row selected with Ctrl+A and deleted with Delete, as the pupil's
// keys do it, until the four charts are painted. Filled again outside the
// timing.
void BM_JournalDeleteAll(benchmark::State& state) {
  const Journal journal = Rows(static_cast<int>(state.range(0)));
  JournalWindow window;
  PaintCounter counter;
  WatchCharts(counter, window);
  ShowWide(window);
  QApplication::setActiveWindow(&window);
  QTableView* table = window.Table();
  Split split;
  for (auto _ : state) {
    state.PauseTiming();
    window.SetJournal(journal, QString(), false);
    table->setFocus();
    Settle(counter);
    state.ResumeTiming();
    split.Time(counter, [&] {
      QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(table, Qt::Key_Delete);
    });
    if (window.Model()->rowCount() != 0) return state.SkipWithError("the rows were not deleted");
  }
  split.Report(state);
}
BENCHMARK(BM_JournalDeleteAll)->Apply(JournalSizes)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------- bare Qt Charts

// The size of the journal's four charts together in its window as it opens:
// the bare views are given the same, so both paint as many pixels.
QSize JournalGraphsSize() {
  static const QSize size = [] {
    JournalWindow window;
    ShowWide(window);
    QCoreApplication::processEvents();
    return window.Graphs()->size();
  }();
  return size;
}

// Four chart views, two by two, each with two line series on two category
// axes with the graphs' marks, titled as the journal's, the measured points
// drawn as the journal draws them (no line, a marker image at each point):
// what Qt Charts itself costs for the journal's graphs.
class BareCharts : public QWidget {
 public:
  BareCharts() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < 4; ++i) {
      auto* chart = new QChart;
      chart->setAnimationOptions(QChart::NoAnimation);
      chart->legend()->setAlignment(Qt::AlignBottom);
      curves_[i] = new QLineSeries;
      curves_[i]->setName(QStringLiteral("Теория"));
      points_[i] = new QLineSeries;
      points_[i]->setName(QStringLiteral("Измерения"));
      QPen noLine(Qt::red);
      noLine.setStyle(Qt::NoPen);
      points_[i]->setPen(noLine);
      points_[i]->setMarkerSize(8);
      points_[i]->setLightMarker(lab::journal::PointMarker(1));
      chart->addSeries(curves_[i]);
      chart->addSeries(points_[i]);
      x_[i] = new QCategoryAxis;
      y_[i] = new QCategoryAxis;
      for (QCategoryAxis* axis : {x_[i], y_[i]})
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
      chart->addAxis(x_[i], Qt::AlignBottom);
      chart->addAxis(y_[i], Qt::AlignLeft);
      for (QAbstractSeries* s :
           {static_cast<QAbstractSeries*>(curves_[i]), static_cast<QAbstractSeries*>(points_[i])}) {
        s->attachAxis(x_[i]);
        s->attachAxis(y_[i]);
      }
      views_[i] = new QChartView(chart, this);
      views_[i]->setRenderHint(QPainter::Antialiasing);
      grid->addWidget(views_[i], static_cast<int>(i / 2), static_cast<int>(i % 2));
    }
  }

  void Show(const Journal& journal) {
    for (size_t i = 0; i < 4; ++i) {
      const GraphData graph = MakeGraph(lab::journal::GraphKinds[i], journal);
      // The journal's three lines: the title broken before «от», the rows shown.
      const std::string& title = graph.title;
      views_[i]->chart()->setTitle(
          QString::fromStdString(title.substr(0, graph.titleBreak) + "<br>" +
                                 title.substr(graph.titleBreak + 1) + "<br>" + graph.shows));
      x_[i]->setTitleText(QString::fromStdString(graph.xTitle));
      y_[i]->setTitleText(QString::fromStdString(graph.yTitle));
      Mark(x_[i], graph.x, graph.xTicks);
      Mark(y_[i], graph.y, graph.yTicks);
      curves_[i]->replace(Points(graph.curve));
      points_[i]->replace(Points(graph.points));
    }
  }

  void Watch(PaintCounter& counter) {
    for (QChartView* view : views_) counter.Watch(view->viewport());
  }

 private:
  static void Mark(QCategoryAxis* axis, const lab::journal::AxisRange& range,
                   const std::vector<lab::journal::AxisTick>& ticks) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    axis->setRange(range.min, range.max);
    axis->setStartValue(range.min);
    for (const auto& tick : ticks) axis->append(QString::fromStdString(tick.text), tick.value);
  }

  static QList<QPointF> Points(const std::vector<lab::journal::GraphPoint>& points) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& p : points) out.append(QPointF(p.x, p.y));
    return out;
  }

  std::array<QChartView*, 4> views_{};
  std::array<QLineSeries*, 4> curves_{};
  std::array<QLineSeries*, 4> points_{};
  std::array<QCategoryAxis*, 4> x_{};
  std::array<QCategoryAxis*, 4> y_{};
};

// Four bare views of the journal's size, shown.
struct ShownCharts {
  BareCharts charts;
  PaintCounter counter;
  ShownCharts() {
    charts.resize(JournalGraphsSize());
    charts.Watch(counter);
    ShowExposed(charts);
    Settle(counter);
  }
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

// The file read and shown in the four shown views.
void BM_BareChartsOpenFile(benchmark::State& state) {
  const QString path = FileOf(static_cast<int>(state.range(0)));
  if (path.isEmpty()) return state.SkipWithError("the journal could not be saved and read");
  ShownCharts shown;
  Split split;
  for (auto _ : state) {
    state.PauseTiming();
    shown.charts.Show(Journal{});
    Settle(shown.counter);
    state.ResumeTiming();
    split.Time(shown.counter, [&] {
      const lab::journal::LoadResult read = lab::journal::LoadJournal(path);
      if (read.journal) shown.charts.Show(*read.journal);
    });
  }
  split.Report(state);
}
BENCHMARK(BM_BareChartsOpenFile)->Apply(JournalSizes)->Unit(benchmark::kMillisecond);

// The same row added: the four graphs' data made again and set into the
// series, until the four views are painted.
void BM_BareChartsAddRow(benchmark::State& state) {
  const Journal journal = Rows(static_cast<int>(state.range(0)));
  Journal added = journal;
  added.rows.push_back({40, 45, 0.68, std::nullopt, std::nullopt});
  ShownCharts shown;
  Split split;
  for (auto _ : state) {
    state.PauseTiming();
    shown.charts.Show(journal);
    Settle(shown.counter);
    state.ResumeTiming();
    split.Time(shown.counter, [&] { shown.charts.Show(added); });
  }
  split.Report(state);
}
BENCHMARK(BM_BareChartsAddRow)->Apply(StopSizes)->Unit(benchmark::kMillisecond);

// The four views emptied.
void BM_BareChartsDeleteAll(benchmark::State& state) {
  const Journal journal = Rows(static_cast<int>(state.range(0)));
  ShownCharts shown;
  Split split;
  for (auto _ : state) {
    state.PauseTiming();
    shown.charts.Show(journal);
    Settle(shown.counter);
    state.ResumeTiming();
    split.Time(shown.counter, [&] { shown.charts.Show(Journal{}); });
  }
  split.Report(state);
}
BENCHMARK(BM_BareChartsDeleteAll)->Apply(JournalSizes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunJournalBenchmarks(argc, argv); }
