#include "journal/charts/graph_chart.h"

#include <cmath>

#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QScatterSeries>
#include <QValueAxis>

namespace lab::journal {

namespace {

QList<QPointF> Points(const std::vector<GraphPoint>& points) {
  QList<QPointF> out;
  out.reserve(static_cast<qsizetype>(points.size()));
  for (const GraphPoint& p : points) out.append(QPointF(p.x, p.y));
  return out;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Ticks that read well: six steps on an axis of angles (every 15° over 90°,
// every 30° over 180°), otherwise five steps over an axis whose end is 1, 2, 2.5 or 5 times
// a power of ten.
void SetRange(QValueAxis* axis, const AxisRange& range) {
  axis->setRange(range.min, range.max);
  const double span = range.max - range.min;
  if (!(span > 0)) return;
  const bool angles = std::fmod(span, 90.0) == 0;
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(range.min);
  axis->setTickInterval(angles ? span / 6 : span / 5);
}

QValueAxis* Axis(const QChart* chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart->axes(orientation);
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

}  // namespace

QChart* MakeChart(const GraphData& graph) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  // Four of them share a window: small margins, a compact legend and titles.
  chart->setMargins(QMargins(4, 4, 4, 4));
  chart->setBackgroundRoundness(0);
  QFont titleFont = chart->titleFont();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 0.9);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  // Axis labels with the locale's decimal separator, as in the table.
  chart->setLocalizeNumbers(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  QFont small = chart->legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  chart->legend()->setFont(small);

  auto* curve = new QLineSeries;
  curve->setName(QStringLiteral("Теория"));
  QPen pen(QColor(0x1f, 0x4e, 0x9a));
  pen.setWidthF(1.5);
  curve->setPen(pen);
  auto* points = new QScatterSeries;
  points->setName(QStringLiteral("Измерения"));
  points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  points->setMarkerSize(8);
  points->setColor(QColor(0xc0, 0x1c, 0x28));
  points->setBorderColor(QColor(0x60, 0x0e, 0x14));
  chart->addSeries(curve);
  chart->addSeries(points);

  auto* x = new QValueAxis;
  auto* y = new QValueAxis;
  for (QValueAxis* axis : {x, y}) {
    axis->setLabelFormat(QStringLiteral("%.4g"));
    axis->setLabelsFont(small);
    QFont axisTitle = small;
    axisTitle.setBold(false);
    axis->setTitleFont(axisTitle);
  }
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  for (QAbstractSeries* series :
       {static_cast<QAbstractSeries*>(curve), static_cast<QAbstractSeries*>(points)}) {
    series->attachAxis(x);
    series->attachAxis(y);
  }
  FillChart(chart, graph);
  return chart;
}

void FillChart(QChart* chart, const GraphData& graph) {
  // Which rows it shows on a line of its own: four charts share a window.
  QString title = Text(graph.title).toHtmlEscaped();
  if (!graph.shows.empty()) title += QStringLiteral("<br>") + Text(graph.shows).toHtmlEscaped();
  // Setting a chart's title lays the chart out again, even the same title.
  if (chart->title() != title) chart->setTitle(title);
  if (QValueAxis* x = Axis(chart, Qt::Horizontal)) {
    x->setTitleText(Text(graph.xTitle));
    SetRange(x, graph.x);
  }
  if (QValueAxis* y = Axis(chart, Qt::Vertical)) {
    y->setTitleText(Text(graph.yTitle));
    SetRange(y, graph.y);
  }
  if (QLineSeries* curve = TheorySeries(chart)) curve->replace(Points(graph.curve));
  if (QScatterSeries* points = MeasuredSeries(chart)) points->replace(Points(graph.points));
}

QScatterSeries* MeasuredSeries(const QChart* chart) {
  for (QAbstractSeries* series : chart->series())
    if (series->type() == QAbstractSeries::SeriesTypeScatter)
      return static_cast<QScatterSeries*>(series);
  return nullptr;
}

QLineSeries* TheorySeries(const QChart* chart) {
  for (QAbstractSeries* series : chart->series())
    if (series->type() == QAbstractSeries::SeriesTypeLine) return static_cast<QLineSeries*>(series);
  return nullptr;
}

}  // namespace lab::journal
