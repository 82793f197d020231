#include "journal/window/chart_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPen>

#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "journal/charts/graph_chart.h"
#include "journal/model/value_text.h"

namespace lab::journal {

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A chart, to a screen reader, with the view's name and description.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("lab::journal::ChartView") && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
  return nullptr;
}

}  // namespace

ChartView::ChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
  static const bool factory = (QAccessible::installFactory(&ChartAccessible), true);
  (void)factory;
  setFocusPolicy(Qt::StrongFocus);
}

void ChartView::Describe(const GraphData& graph) {
  const QString name = Text(GraphName(graph));
  const QString description = Text(GraphDescription(graph));
  if (accessibleName() != name) setAccessibleName(name);
  if (accessibleDescription() != description) setAccessibleDescription(description);
  // The data's text is written when it is asked for: a change of the rows
  // would otherwise format every point of every chart.
  shown_ = graph;
  QStringList lines = TitleLines(graph);
  lines << Text(graph.shows);
  if (lines != titleLines_) {
    titleLines_ = lines;
    FitTitle();
  }
}

void ChartView::SetSmallest(const QSize& size) {
  smallest_ = size;
  FitTitle();
}

int TitleWidth(const QChart& chart) {
  // As the chart measures its title: a text document of its HTML in its
  // title's font (a document's own margins included).
  QTextDocument document;
  document.setDefaultFont(chart.titleFont());
  document.setHtml(chart.title());
  return static_cast<int>(std::ceil(document.idealWidth()));
}

void ChartView::FitTitle() {
  // The chart lays its title out within its margins and cuts a title that
  // does not fit to one line ending in «…».
  const QMargins margins = chart()->margins();
  const int width = std::max(smallest_.width(), TitleWidth(*chart()) + margins.left() +
                                                    margins.right() + 2 + 2 * frameWidth());
  const QSize size(width, smallest_.height());
  if (minimumSize() != size) setMinimumSize(size);
}

QString ChartView::DataText() const {
  QString data = accessibleName() + QLatin1Char('\n') + Text(shown_.xTitle) + QLatin1Char('\t') +
                 Text(shown_.yTitle) + QLatin1Char('\n');
  for (const GraphPoint& point : shown_.points)
    data +=
        Text(ValueText(point.x)) + QLatin1Char('\t') + Text(ValueText(point.y)) + QLatin1Char('\n');
  return data + accessibleDescription() + QLatin1Char('\n');
}

void ChartView::CopyData() const { QGuiApplication::clipboard()->setText(DataText()); }

void ChartView::paintEvent(QPaintEvent* event) {
  QChartView::paintEvent(event);
  if (!hasFocus()) return;
  // The keyboard's place: a frame in the selection's colour inside the edge.
  QPainter painter(viewport());
  QPen pen(palette().color(QPalette::Highlight));
  pen.setWidth(2);
  painter.setPen(pen);
  painter.drawRect(viewport()->rect().adjusted(1, 1, -2, -2));
}

void ChartView::focusInEvent(QFocusEvent* event) {
  QChartView::focusInEvent(event);
  viewport()->update();
}

void ChartView::focusOutEvent(QFocusEvent* event) {
  QChartView::focusOutEvent(event);
  viewport()->update();
}

void ChartView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyData();
    return;
  }
  QChartView::keyPressEvent(event);
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  QAction* copy = menu.addAction(QStringLiteral("&Копировать данные графика"));
  copy->setShortcut(QKeySequence::Copy);
  connect(copy, &QAction::triggered, this, &ChartView::CopyData);
  menu.exec(event->globalPos());
}

}  // namespace lab::journal
