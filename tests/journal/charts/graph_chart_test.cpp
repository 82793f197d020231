// A graph's chart holds what the graph says: the measured points in a scatter
// series, the theory in a line series, titled axes over the graph's ranges;
// a new state of the graph reuses the chart's series and axes.

#include <gtest/gtest.h>

#include <QCategoryAxis>
#include <memory>

#include "journal/charts/graph_chart.h"

namespace lab::journal {
namespace {

std::vector<GraphPoint> Read(const QXYSeries* series) {
  std::vector<GraphPoint> out;
  for (const QPointF& p : series->points()) out.push_back({p.x(), p.y()});
  return out;
}

QCategoryAxis* AxisOf(const QChart& chart, Qt::Orientation orientation) {
  const auto axes = chart.axes(orientation);
  return axes.size() == 1 ? qobject_cast<QCategoryAxis*>(axes.first()) : nullptr;
}

Journal TwoSpeeds() {
  Journal journal;
  journal.rows = {{40, 45, 0.68, 19.5, 4.7},
                  {40, 30, 0.5, 16.1, std::nullopt},
                  {60, 45, 1.0, 42.0, std::nullopt},
                  {40, 60, 0.82, 16.9, 7.0}};
  return journal;
}

class TheChart : public ::testing::TestWithParam<GraphKind> {};

TEST_P(TheChart, HoldsTheGraphsPointsCurveAndAxes) {
  const Journal journal = TwoSpeeds();
  const GraphKind kind = GetParam();
  const GraphData graph = MakeGraph(kind, journal, 40.0);
  ASSERT_FALSE(graph.points.empty());
  std::unique_ptr<QChart> chart(MakeChart(graph));
  SCOPED_TRACE(graph.title);
  ASSERT_EQ(chart->series().size(), 2);
  ASSERT_NE(MeasuredSeries(chart.get()), nullptr);
  ASSERT_NE(TheorySeries(chart.get()), nullptr);
  EXPECT_EQ(Read(MeasuredSeries(chart.get())), graph.points);
  EXPECT_EQ(Read(TheorySeries(chart.get())), graph.curve);
  // The title on two lines, broken before its «от», then which rows.
  const QString title = QString::fromStdString(graph.title);
  const qsizetype at = title.indexOf(QStringLiteral(" от "));
  ASSERT_GT(at, 0);
  EXPECT_TRUE(
      chart->title().startsWith(title.left(at) + QStringLiteral("<br>") + title.mid(at + 1)))
      << chart->title().toStdString();
  EXPECT_TRUE(chart->title().contains(QString::fromStdString(graph.shows)));
  QCategoryAxis* x = AxisOf(*chart, Qt::Horizontal);
  QCategoryAxis* y = AxisOf(*chart, Qt::Vertical);
  ASSERT_TRUE(x && y);
  EXPECT_EQ(x->titleText(), QString::fromStdString(graph.xTitle));
  EXPECT_EQ(y->titleText(), QString::fromStdString(graph.yTitle));
  EXPECT_EQ(x->min(), graph.x.min);
  EXPECT_EQ(x->max(), graph.x.max);
  EXPECT_EQ(y->min(), graph.y.min);
  EXPECT_EQ(y->max(), graph.y.max);
  // The graph's marks, each labelled with its text at its value.
  for (const auto& [axis, ticks] : {std::pair{x, &graph.xTicks}, std::pair{y, &graph.yTicks}}) {
    ASSERT_FALSE(ticks->empty());
    const QStringList labels = axis->categoriesLabels();
    ASSERT_EQ(labels.size(), static_cast<qsizetype>(ticks->size()));
    for (size_t i = 0; i < ticks->size(); ++i) {
      EXPECT_EQ(labels[static_cast<qsizetype>(i)], QString::fromStdString((*ticks)[i].text));
      EXPECT_EQ(axis->endValue(labels[static_cast<qsizetype>(i)]), (*ticks)[i].value);
    }
  }
  // Both series are drawn against these two axes, not a default pair.
  for (QAbstractSeries* series : chart->series()) {
    EXPECT_EQ(series->attachedAxes().size(), 2);
    EXPECT_TRUE(series->attachedAxes().contains(x));
    EXPECT_TRUE(series->attachedAxes().contains(y));
  }
}

INSTANTIATE_TEST_SUITE_P(Graphs, TheChart, ::testing::ValuesIn(GraphKinds), [](const auto& info) {
  switch (info.param) {
    case GraphKind::RangeByAngle: return std::string("RangeByAngle");
    case GraphKind::TimeByAngle: return std::string("TimeByAngle");
    case GraphKind::HeightByAngle: return std::string("HeightByAngle");
    case GraphKind::RangeBySpeed: return std::string("RangeBySpeed");
  }
  return std::string("Unknown");
});

TEST(GraphChartTest, FillChartShowsANewStateInTheSameSeries) {
  std::unique_ptr<QChart> chart(MakeChart(MakeGraph(GraphKind::RangeByAngle, TwoSpeeds(), 40.0)));
  QXYSeries* points = MeasuredSeries(chart.get());
  QXYSeries* curve = TheorySeries(chart.get());
  const GraphData other = MakeGraph(GraphKind::RangeByAngle, TwoSpeeds(), 60.0);
  FillChart(chart.get(), other);
  EXPECT_EQ(MeasuredSeries(chart.get()), points);
  EXPECT_EQ(TheorySeries(chart.get()), curve);
  EXPECT_EQ(Read(points), other.points);
  EXPECT_EQ(Read(curve), other.curve);
  EXPECT_EQ(AxisOf(*chart, Qt::Vertical)->max(), other.y.max);

  // A journal emptied: no points, and no curve without a speed to draw it for.
  FillChart(chart.get(), MakeGraph(GraphKind::RangeByAngle, Journal{}));
  EXPECT_EQ(points->count(), 0);
  EXPECT_EQ(curve->count(), 0);
}

}  // namespace
}  // namespace lab::journal
