#include "journal/report/report_graph.h"

#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegend>
#include <QPen>
#include <QValueAxis>

#include "journal/charts/graph_chart.h"
#include "journal/report/report_fonts.h"
#include "journal/report/report_text.h"

namespace lab::journal {

namespace {

void ForPaper(QValueAxis* axis) {
  axis->setLabelsFont(ReportFont(FontRole::Small));
  axis->setTitleFont(ReportFont(FontRole::Small));
  axis->setLabelsColor(Qt::black);
  axis->setTitleBrush(Qt::black);
  QPen line(Qt::black);
  line.setWidthF(1);
  axis->setLinePen(line);
  QPen grid(QColor(205, 205, 205));
  grid.setWidthF(0.6);
  axis->setGridLinePen(grid);
}

// The graph's marks and texts with the report's decimal separator.
GraphData LocalGraph(GraphData graph, const QLocale& locale) {
  const std::string separator = SeparatorOf(locale);
  graph.xTicks = AxisTicks(graph.x, graph.kind != GraphKind::RangeBySpeed, separator);
  graph.yTicks = AxisTicks(graph.y, false, separator);
  graph.shows = ShowsText(graph, separator);
  return graph;
}

}  // namespace

void PaintGraph(QPainter& painter, const QRectF& rect, const GraphData& graph,
                const QLocale& locale, double mm) {
  // The chart is laid out in the pixels of a 96 dpi screen, where its fonts'
  // points were meant, and scaled onto the page.
  const double scale = mm * 25.4 / 96;
  QGraphicsScene scene;
  const GraphData local = LocalGraph(graph, locale);
  QChart* chart = MakeChart(local);
  scene.addItem(chart);  // the scene owns it
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundPen(Qt::NoPen);
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setTitleFont(ReportFont(FontRole::Small));
  chart->setTitleBrush(Qt::black);
  QString shows = QString::fromStdString(local.shows);
  // A graph with its speed or angle but no row of it says so.
  if (graph.points.empty() && (graph.speed || graph.angle))
    shows += QStringLiteral(" — нет измерений");
  QStringList title = TitleLines(graph);
  for (QString& line : title) line = line.toHtmlEscaped();
  chart->setTitle(
      WithRoomForTopLabel(QStringLiteral("<div align=\"center\"><b>%1</b><br>%2</div>")
                              .arg(title.join(QStringLiteral("<br>")), shows.toHtmlEscaped())));
  for (QAbstractAxis* axis : chart->axes())
    if (auto* valueAxis = qobject_cast<QValueAxis*>(axis)) ForPaper(valueAxis);
  chart->legend()->setFont(ReportFont(FontRole::Small));
  chart->legend()->setLabelColor(Qt::black);
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  // The points' marker is drawn at the page's resolution (the chart is
  // scaled onto it): a screen's would be a blur of eight pixels.
  if (QXYSeries* points = MeasuredSeries(chart)) points->setLightMarker(PointMarker(scale));
  KeepEndLabelInside(chart, 0);

  const QSizeF size(rect.width() / scale, rect.height() / scale);
  chart->resize(size);
  scene.setSceneRect(QRectF(QPointF(0, 0), size));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, rect, scene.sceneRect());
  painter.restore();
}

}  // namespace lab::journal
