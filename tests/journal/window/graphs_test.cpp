// The journal's graphs read from their charts' series: each holds the rows
// that belong to it as points and the theory's curve over the whole axis;
// where the rows hold several speeds the pupil picks the one shown; a row
// typed in shows at once.

#include <QChart>
#include <QComboBox>
#include <QTest>
#include <QValueAxis>
#include <cmath>
#include <ostream>
#include <string>

#include "journal/charts/graph_chart.h"
#include "journal/window/graph_panel.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

using lab::journal::GraphKind;
using lab::journal::JournalColumn;

constexpr double Pi = 3.14159265358979323846;
constexpr double G = 2500.0 / 30.0;  // 1 px per tick², 30 px per cm, 20 ms ticks

double Rad(double degrees) { return degrees * Pi / 180; }

// The continuous parabola, written out here on its own.
double Expected(GraphKind kind, double speed, double angle) {
  const double s = std::sin(Rad(angle));
  switch (kind) {
    case GraphKind::TimeByAngle: return 2 * speed * s / G;
    case GraphKind::HeightByAngle: return speed * speed * s * s / (2 * G);
    default: return speed * speed * std::sin(Rad(2 * angle)) / G;
  }
}

std::vector<QPointF> Points(const QXYSeries* series) {
  const QList<QPointF> points = series->points();
  return {points.begin(), points.end()};
}

class GraphsTest : public JournalTest {
 protected:
  QChart* Chart(GraphKind kind) { return Journal().Graphs()->Chart(kind); }
};

lab::journal::Journal TwoSpeeds() {
  lab::journal::Journal journal;
  journal.rows = {{40, 30, 0.48, 16, std::nullopt},
                  {40, 45, 0.68, 19.5, 4.7},
                  {40, 60, 0.83, 16.5, 7.3},
                  {60, 45, 1.0, 42, 10.5}};
  return journal;
}

struct GraphCase {
  const char* name;
  GraphKind kind;
  std::vector<QPointF> points;  // of TwoSpeeds at 40 cm/s (45° for L(Vo))
};

void PrintTo(const GraphCase& c, std::ostream* os) { *os << c.name; }

class EachGraph : public GraphsTest, public ::testing::WithParamInterface<GraphCase> {};

TEST_P(EachGraph, HoldsItsRowsAndTheTheoryOverTheWholeAxis) {
  const GraphCase& c = GetParam();
  Journal().SetJournal(TwoSpeeds(), QString(), false);
  QChart* chart = Chart(c.kind);
  SCOPED_TRACE(chart->title().toStdString());
  EXPECT_EQ(Points(lab::journal::MeasuredSeries(chart)), c.points);
  const std::vector<QPointF> curve = Points(lab::journal::TheorySeries(chart));
  ASSERT_GE(curve.size(), 20u);
  const auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).first());
  const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).first());
  EXPECT_EQ(curve.front().x(), x->min());
  EXPECT_EQ(curve.back().x(), x->max());
  for (const QPointF& p : curve) {
    const double expected = c.kind == GraphKind::RangeBySpeed ? Expected(c.kind, p.x(), 45)
                                                              : Expected(c.kind, 40, p.x());
    EXPECT_NEAR(p.y(), expected, 1e-9 * std::max(1.0, expected)) << "at x = " << p.x();
  }
  // Every point and the whole curve lie inside the axes.
  for (const std::vector<QPointF>* series : {&c.points, &curve})
    for (const QPointF& p : *series) EXPECT_LE(p.y(), y->max());
  // Units on both axes.
  EXPECT_TRUE(x->titleText().contains(", ")) << x->titleText().toStdString();
  EXPECT_TRUE(y->titleText().contains(", ")) << y->titleText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, EachGraph,
    ::testing::Values(
        GraphCase{"RangeByAngle", GraphKind::RangeByAngle, {{30, 16}, {45, 19.5}, {60, 16.5}}},
        GraphCase{"TimeByAngle", GraphKind::TimeByAngle, {{30, 0.48}, {45, 0.68}, {60, 0.83}}},
        GraphCase{"HeightByAngle", GraphKind::HeightByAngle, {{45, 4.7}, {60, 7.3}}},
        GraphCase{"RangeBySpeed", GraphKind::RangeBySpeed, {{40, 19.5}, {60, 42}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphsTest, TheTitlesSayTheSpeedOrTheAngle) {
  Journal().SetJournal(TwoSpeeds(), QString(), false);
  EXPECT_TRUE(Chart(GraphKind::RangeByAngle)->title().contains("40 см/с"));
  EXPECT_TRUE(Chart(GraphKind::RangeBySpeed)->title().contains("45°"));
}

TEST_F(GraphsTest, WithSeveralSpeedsThePupilPicksTheOneShown) {
  lab::journal::Journal one = TwoSpeeds();
  one.rows.pop_back();
  Journal().SetJournal(one, QString(), false);
  QComboBox* speeds = Journal().Graphs()->SpeedChoice();
  EXPECT_FALSE(speeds->isVisible());  // one speed: nothing to pick

  Journal().SetJournal(TwoSpeeds(), QString(), false);
  ASSERT_TRUE(speeds->isVisible());
  ASSERT_EQ(speeds->count(), 2);
  EXPECT_EQ(speeds->currentText(), "40");
  speeds->setFocus();
  QTest::keyClick(speeds, Qt::Key_Down);
  EXPECT_EQ(speeds->currentText(), "60");
  EXPECT_EQ(Points(lab::journal::MeasuredSeries(Chart(GraphKind::RangeByAngle))),
            (std::vector<QPointF>{{45, 42}}));
  EXPECT_TRUE(Chart(GraphKind::TimeByAngle)->title().contains("60 см/с"));
  const std::vector<QPointF> curve =
      Points(lab::journal::TheorySeries(Chart(GraphKind::RangeByAngle)));
  EXPECT_NEAR(curve[curve.size() / 2].y(), Expected(GraphKind::RangeByAngle, 60, 45), 1e-9);
  // L(Vo) shows the rows at 45° whatever the speed picked.
  EXPECT_EQ(lab::journal::MeasuredSeries(Chart(GraphKind::RangeBySpeed))->count(), 2);
  // A change of the rows keeps the pupil's pick.
  TypeIntoCell(0, JournalColumn::Range, "16,2");
  EXPECT_EQ(speeds->currentText(), "60");
}

TEST_F(GraphsTest, ARowFromAStopShowsOnceItsRangeIsTyped) {
  Journal();
  StopFlight("45", 35);
  QXYSeries* range = lab::journal::MeasuredSeries(Chart(GraphKind::RangeByAngle));
  EXPECT_EQ(range->count(), 0);  // no L yet
  TypeIntoCell(0, JournalColumn::Range, "19,2");
  ASSERT_EQ(range->count(), 1);
  EXPECT_EQ(range->at(0), QPointF(45, 19.2));
  EXPECT_EQ(lab::journal::MeasuredSeries(Chart(GraphKind::TimeByAngle))->at(0), QPointF(45, 0.7));
}

}  // namespace
}  // namespace lab_test
