#include "journal/charts/graph_chart.h"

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

QValueAxis* Axis(const QChart* chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart->axes(orientation);
  return axes.isEmpty() ? nullptr : qobject_cast<QValueAxis*>(axes.first());
}

}  // namespace

QChart* MakeChart(const GraphData& graph) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);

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
  x->setLabelFormat(QStringLiteral("%g"));
  y->setLabelFormat(QStringLiteral("%g"));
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
  QString title = Text(graph.title);
  if (!graph.shows.empty()) title += QStringLiteral(" ") + Text(graph.shows);
  chart->setTitle(title);
  if (QValueAxis* x = Axis(chart, Qt::Horizontal)) {
    x->setTitleText(Text(graph.xTitle));
    x->setRange(graph.x.min, graph.x.max);
  }
  if (QValueAxis* y = Axis(chart, Qt::Vertical)) {
    y->setTitleText(Text(graph.yTitle));
    y->setRange(graph.y.min, graph.y.max);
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
