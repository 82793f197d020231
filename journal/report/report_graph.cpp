#include "journal/report/report_graph.h"

#include <cmath>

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

// About five round steps over the axis; angles every 15° (30° over −90..90).
double TickStep(const AxisRange& range, bool angle) {
  const double span = range.max - range.min;
  if (angle) return span > 90 ? 30 : 15;
  const double raw = span / 5;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 2.5, 5.0})
    if (m * power >= raw * (1 - 1e-9)) return m * power;
  return 10 * power;
}

void ForPaper(QValueAxis* axis, const AxisRange& range, bool angle) {
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(TickStep(range, angle));
  // The chart writes localized labels only with a precision given ("%g"
  // alone gives none at all).
  axis->setLabelFormat(QStringLiteral("%.6g"));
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

}  // namespace

void PaintGraph(QPainter& painter, const QRectF& rect, const GraphData& graph,
                const QLocale& locale, double mm) {
  // The chart is laid out in the pixels of a 96 dpi screen, where its fonts'
  // points were meant, and scaled onto the page.
  const double scale = mm * 25.4 / 96;
  QGraphicsScene scene;
  QChart* chart = MakeChart(graph);
  scene.addItem(chart);  // the scene owns it
  chart->setLocale(locale);
  chart->setLocalizeNumbers(true);
  chart->setBackgroundRoundness(0);
  chart->setDropShadowEnabled(false);
  chart->setBackgroundPen(Qt::NoPen);
  chart->setMargins(QMargins(0, 0, 0, 0));
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  chart->setTitleFont(ReportFont(FontRole::Small));
  chart->setTitleBrush(Qt::black);
  QString shows = QString::fromStdString(ShowsText(graph, SeparatorOf(locale)));
  // A graph with its speed or angle but no row of it says so.
  if (graph.points.empty() && (graph.speed || graph.angle))
    shows += QStringLiteral(" — нет измерений");
  chart->setTitle(
      QStringLiteral("<div align=\"center\"><b>%1</b><br>%2</div>")
          .arg(QString::fromStdString(graph.title).toHtmlEscaped(), shows.toHtmlEscaped()));
  const bool byAngle = graph.kind != GraphKind::RangeBySpeed;
  for (QAbstractAxis* axis : chart->axes(Qt::Horizontal))
    if (auto* x = qobject_cast<QValueAxis*>(axis)) ForPaper(x, graph.x, byAngle);
  for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
    if (auto* y = qobject_cast<QValueAxis*>(axis)) ForPaper(y, graph.y, false);
  chart->legend()->setFont(ReportFont(FontRole::Small));
  chart->legend()->setLabelColor(Qt::black);
  chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);

  const QSizeF size(rect.width() / scale, rect.height() / scale);
  chart->resize(size);
  scene.setSceneRect(QRectF(QPointF(0, 0), size));
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene.render(&painter, rect, scene.sceneRect());
  painter.restore();
}

}  // namespace lab::journal
