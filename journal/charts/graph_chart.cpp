#include "journal/charts/graph_chart.h"

#include <QCategoryAxis>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QImage>
#include <QLineSeries>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <string_view>

namespace lab::journal {

namespace {

QList<QPointF> Points(const std::vector<GraphPoint>& points) {
  QList<QPointF> out;
  out.reserve(static_cast<qsizetype>(points.size()));
  for (const GraphPoint& p : points) out.append(QPointF(p.x, p.y));
  return out;
}

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The graph's marks on an axis, with its labels: a category axis draws our
// own texts (the table's decimal separator and minus sign), and it has as
// many marks as the graph gives, whatever the range; an axis of Qt's own
// ticks would make one per old interval over a new range until it learns
// the new interval. A label stands at the end of its category, so a mark at
// the axis's start ends a category of no width.
void SetTicks(QCategoryAxis* axis, const AxisRange& range, const std::vector<AxisTick>& ticks) {
  QStringList labels;
  for (const AxisTick& tick : ticks) labels << Text(tick.text);
  if (axis->min() == range.min && axis->max() == range.max && axis->categoriesLabels() == labels)
    return;  // each change lays the chart out again
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setRange(range.min, range.max);
  axis->setStartValue(range.min);
  for (const AxisTick& tick : ticks) axis->append(Text(tick.text), tick.value);
}

QCategoryAxis* Axis(const QChart* chart, Qt::Orientation orientation) {
  const QList<QAbstractAxis*> axes = chart->axes(orientation);
  return axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.first());
}

// Four charts share a window: small margins.
constexpr int ChartMargin = 4;

const QColor MarkerFill(0xc0, 0x1c, 0x28);
const QColor MarkerBorder(0x60, 0x0e, 0x14);
constexpr double MarkerSize = 8;  // logical pixels across

QXYSeries* SeriesNamed(const QChart* chart, const QString& name) {
  for (QAbstractSeries* series : chart->series())
    if (series->objectName() == name) return qobject_cast<QXYSeries*>(series);
  return nullptr;
}

}  // namespace

QStringList TitleLines(const GraphData& graph) {
  const std::array<std::string, 2> lines = GraphTitleLines(graph);
  return {Text(lines[0]), Text(lines[1])};
}

QImage PointMarker(double devicePixelRatio) {
  const double ratio = std::max(1.0, devicePixelRatio);
  const int side = static_cast<int>(std::ceil(MarkerSize * ratio));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(MarkerBorder, 1));
  painter.setBrush(MarkerFill);
  painter.drawEllipse(QRectF(0.5, 0.5, MarkerSize - 1, MarkerSize - 1));
  return image;
}

QString WithRoomForTopLabel(const QString& titleHtml) {
  // A category axis leaves no room for the upper half of its top label,
  // which would stand on the title's last line: a short blank line under
  // the title gives it.
  return titleHtml + QStringLiteral("<div style=\"font-size:5px\">&nbsp;</div>");
}

void KeepEndLabelInside(QChart* chart, int margin) {
  // Nor for the right half of the horizontal axis's last label, where it
  // stands at the axis's end.
  int right = margin;
  if (QCategoryAxis* x = Axis(chart, Qt::Horizontal); x != nullptr && x->count() > 0) {
    const QString last = x->categoriesLabels().constLast();
    if (x->endValue(last) >= x->max())
      right += QFontMetrics(x->labelsFont()).horizontalAdvance(last) / 2 + 1;
  }
  const QMargins margins(margin, margin, right, margin);
  if (chart->margins() != margins) chart->setMargins(margins);
}

QChart* MakeChart(const GraphData& graph) {
  auto* chart = new QChart;
  chart->setAnimationOptions(QChart::NoAnimation);
  // Four of them share a window: a compact legend and titles.
  chart->setBackgroundRoundness(0);
  // Nor any room around it inside its view.
  chart->layout()->setContentsMargins(0, 0, 0, 0);
  QFont titleFont = chart->titleFont();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 0.9);
  titleFont.setBold(true);
  chart->setTitleFont(titleFont);
  chart->legend()->setAlignment(Qt::AlignBottom);
  QFont small = chart->legend()->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  chart->legend()->setFont(small);

  auto* curve = new QLineSeries;
  curve->setName(QStringLiteral("Теория"));
  QPen pen(QColor(0x1f, 0x4e, 0x9a));
  pen.setWidthF(1.5);
  curve->setPen(pen);
  curve->setObjectName(QStringLiteral("theory"));
  // The measured points: a line series that draws no line, only a marker
  // at each point. A QScatterSeries makes a graphics item per point and,
  // when the number of points changes, looks each one up among all the
  // points (its cost grows as the square of the rows); this one paints the
  // markers itself.
  auto* points = new QLineSeries;
  points->setName(QStringLiteral("Измерения"));
  points->setObjectName(QStringLiteral("measured"));
  QPen noLine(MarkerFill);  // the legend takes the pen's colour
  noLine.setStyle(Qt::NoPen);
  points->setPen(noLine);
  points->setMarkerSize(MarkerSize);
  points->setLightMarker(PointMarker(qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0));
  chart->addSeries(curve);
  chart->addSeries(points);

  auto* x = new QCategoryAxis;
  auto* y = new QCategoryAxis;
  for (QCategoryAxis* axis : {x, y}) {
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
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
  // Which rows it shows on a line of its own under the title's two: three
  // lines whatever the rows, so that a change of the rows never moves the
  // plot.
  QStringList lines = TitleLines(graph);
  if (!graph.shows.empty()) lines << Text(graph.shows);
  for (QString& line : lines) line = line.toHtmlEscaped();
  const QString title = WithRoomForTopLabel(lines.join(QStringLiteral("<br>")));
  // Setting a chart's title lays the chart out again, even the same title.
  if (chart->title() != title) chart->setTitle(title);
  if (QCategoryAxis* x = Axis(chart, Qt::Horizontal)) {
    if (x->titleText() != Text(graph.xTitle)) x->setTitleText(Text(graph.xTitle));
    SetTicks(x, graph.x, graph.xTicks);
  }
  if (QCategoryAxis* y = Axis(chart, Qt::Vertical)) {
    if (y->titleText() != Text(graph.yTitle)) y->setTitleText(Text(graph.yTitle));
    SetTicks(y, graph.y, graph.yTicks);
  }
  KeepEndLabelInside(chart, ChartMargin);
  if (QXYSeries* curve = TheorySeries(chart)) curve->replace(Points(graph.curve));
  if (QXYSeries* points = MeasuredSeries(chart)) points->replace(Points(graph.points));
}

QXYSeries* MeasuredSeries(const QChart* chart) {
  return SeriesNamed(chart, QStringLiteral("measured"));
}

QXYSeries* TheorySeries(const QChart* chart) {
  return SeriesNamed(chart, QStringLiteral("theory"));
}

}  // namespace lab::journal
