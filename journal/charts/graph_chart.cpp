#include "journal/charts/graph_chart.h"

#include <QCategoryAxis>
#include <QFontMetrics>
#include <QLineSeries>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QScatterSeries>
#include <QStringList>
#include <algorithm>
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

}  // namespace

QStringList TitleLines(const GraphData& graph) {
  const std::string_view title(graph.title);
  const size_t at = std::min(graph.titleBreak, title.size());
  return {Text(std::string(title.substr(0, at))), Text(std::string(title.substr(at))).trimmed()};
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
  auto* points = new QScatterSeries;
  points->setName(QStringLiteral("Измерения"));
  points->setMarkerShape(QScatterSeries::MarkerShapeCircle);
  points->setMarkerSize(8);
  points->setColor(QColor(0xc0, 0x1c, 0x28));
  points->setBorderColor(QColor(0x60, 0x0e, 0x14));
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
  QStringList lines = TitleLines(graph);
  if (!graph.shows.empty()) {
    // Which rows it shows after the title's second line («при Vo = 40 см/с»),
    // or on a line of its own when that is no «при …».
    if (graph.speed || graph.angle)
      lines.back() += QStringLiteral(" ") + Text(graph.shows);
    else
      lines << Text(graph.shows);
  }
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
