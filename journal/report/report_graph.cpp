#include "journal/report/report_graph.h"

#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>

#include "journal/model/value_text.h"
#include "journal/report/report_fonts.h"
#include "journal/report/report_text.h"

namespace lab::journal {

namespace {

const QColor kCurveColor(30, 70, 160);
const QColor kPointColor(200, 40, 30);
const QColor kGridColor(205, 205, 205);

// The ticks of an axis: angles every 15° (30° over -90..90), other axes at
// about five round steps.
std::vector<double> Ticks(const AxisRange& range, bool angle) {
  const double span = range.max - range.min;
  double step;
  if (angle) {
    step = span > 90 ? 30 : 15;
  } else {
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    step = 10 * power;
    for (double m : {1.0, 2.0, 2.5, 5.0})
      if (m * power >= raw * (1 - 1e-9)) {
        step = m * power;
        break;
      }
  }
  std::vector<double> ticks;
  const long first = std::lround(std::ceil(range.min / step - 1e-9));
  for (long i = first; i * step <= range.max + step * 1e-9; ++i) ticks.push_back(i * step);
  return ticks;
}

QString TickText(double value, const QLocale& locale) {
  return InLocale(RoundedText(value, 6), locale);
}

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

void PaintGraph(QPainter& painter, const QRectF& rect, const GraphData& graph,
                const QLocale& locale, double mm) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFont titleFont = ReportFont(FontRole::TableHeader);
  const QFont smallFont = ReportFont(FontRole::Small);
  const QFontMetricsF titleMetrics(titleFont, painter.device());
  const QFontMetricsF smallMetrics(smallFont, painter.device());
  const bool byAngle = graph.kind != GraphKind::RangeBySpeed;

  // Title and what the graph shows, over the plot.
  double top = rect.top();
  painter.setPen(Qt::black);
  painter.setFont(titleFont);
  painter.drawText(QRectF(rect.left(), top, rect.width(), titleMetrics.height()), Qt::AlignCenter,
                   Utf8(graph.title));
  top += titleMetrics.height();
  painter.setFont(smallFont);
  painter.drawText(QRectF(rect.left(), top, rect.width(), smallMetrics.height()), Qt::AlignCenter,
                   InLocale(graph.shows, locale));
  top += smallMetrics.height() + mm * 2;

  const std::vector<double> xTicks = Ticks(graph.x, byAngle);
  const std::vector<double> yTicks = Ticks(graph.y, false);
  double yLabelWidth = 0;
  for (double t : yTicks)
    yLabelWidth = std::max(yLabelWidth, smallMetrics.horizontalAdvance(TickText(t, locale)));

  // The plot: room on the left for the vertical title and the tick labels,
  // below for the tick labels, the horizontal title and the legend.
  const double lineHeight = smallMetrics.height();
  const QRectF plot(rect.left() + lineHeight + mm * 1.5 + yLabelWidth + mm * 1.5, top, 0, 0);
  const double bottom = rect.bottom() - 3 * lineHeight - mm * 3;
  const QRectF area(plot.left(), top, rect.right() - plot.left() - mm * 2, bottom - top);
  auto X = [&](double x) {
    return area.left() + (x - graph.x.min) / (graph.x.max - graph.x.min) * area.width();
  };
  auto Y = [&](double y) {
    return area.bottom() - (y - graph.y.min) / (graph.y.max - graph.y.min) * area.height();
  };

  // Grid and ticks.
  QPen gridPen(kGridColor);
  gridPen.setWidthF(mm * 0.15);
  QPen axisPen(Qt::black);
  axisPen.setWidthF(mm * 0.25);
  for (double t : xTicks) {
    const double x = X(t);
    painter.setPen(gridPen);
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    painter.setPen(axisPen);
    painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + mm));
    painter.setPen(Qt::black);
    const QString text = TickText(t, locale);
    const double w = smallMetrics.horizontalAdvance(text);
    painter.drawText(QRectF(x - w, area.bottom() + mm * 1.2, 2 * w, lineHeight), Qt::AlignCenter,
                     text);
  }
  for (double t : yTicks) {
    const double y = Y(t);
    painter.setPen(gridPen);
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    painter.setPen(axisPen);
    painter.drawLine(QPointF(area.left() - mm, y), QPointF(area.left(), y));
    painter.setPen(Qt::black);
    painter.drawText(
        QRectF(area.left() - mm * 1.5 - yLabelWidth, y - lineHeight / 2, yLabelWidth, lineHeight),
        Qt::AlignRight | Qt::AlignVCenter, TickText(t, locale));
  }
  painter.setPen(axisPen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(area);

  // Axis titles.
  painter.setPen(Qt::black);
  painter.drawText(
      QRectF(area.left(), area.bottom() + mm * 1.5 + lineHeight, area.width(), lineHeight),
      Qt::AlignCenter, Utf8(graph.xTitle));
  painter.save();
  painter.translate(rect.left(), area.center().y());
  painter.rotate(-90);
  painter.drawText(QRectF(-area.height() / 2, 0, area.height(), lineHeight), Qt::AlignCenter,
                   Utf8(graph.yTitle));
  painter.restore();

  // The theory's curve and the points, inside the plot.
  painter.save();
  painter.setClipRect(area.adjusted(-mm, -mm, mm, mm));
  if (!graph.curve.empty()) {
    QPainterPath path;
    path.moveTo(X(graph.curve.front().x), Y(graph.curve.front().y));
    for (const GraphPoint& p : graph.curve) path.lineTo(X(p.x), Y(p.y));
    QPen curvePen(kCurveColor);
    curvePen.setWidthF(mm * 0.4);
    painter.setPen(curvePen);
    painter.drawPath(path);
  }
  const double radius = mm * 0.8;
  QPen markerPen(Qt::black);
  markerPen.setWidthF(mm * 0.15);
  painter.setPen(markerPen);
  painter.setBrush(kPointColor);
  for (const GraphPoint& p : graph.points)
    painter.drawEllipse(QPointF(X(p.x), Y(p.y)), radius, radius);
  painter.restore();
  if (graph.points.empty()) {
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("нет измерений"));
  }

  // The legend, under the axis title.
  const double legendY = area.bottom() + mm * 2 + 2 * lineHeight + lineHeight / 2;
  const QString measured = QStringLiteral("измерения");
  const QString theory = QStringLiteral("теория");
  const double legendWidth = radius * 2 + mm * 1.5 + smallMetrics.horizontalAdvance(measured) +
                             mm * 6 + mm * 7 + mm * 1.5 + smallMetrics.horizontalAdvance(theory);
  double x = area.center().x() - legendWidth / 2;
  painter.setPen(markerPen);
  painter.setBrush(kPointColor);
  painter.drawEllipse(QPointF(x + radius, legendY), radius, radius);
  x += radius * 2 + mm * 1.5;
  painter.setPen(Qt::black);
  painter.drawText(QRectF(x, legendY - lineHeight / 2, rect.width(), lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, measured);
  x += smallMetrics.horizontalAdvance(measured) + mm * 6;
  QPen curvePen(kCurveColor);
  curvePen.setWidthF(mm * 0.4);
  painter.setPen(curvePen);
  painter.drawLine(QPointF(x, legendY), QPointF(x + mm * 7, legendY));
  x += mm * 7 + mm * 1.5;
  painter.setPen(Qt::black);
  painter.drawText(QRectF(x, legendY - lineHeight / 2, rect.width(), lineHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, theory);
  painter.restore();
}

}  // namespace lab::journal
