#pragma once
// One of the journal's graphs as a Qt chart: the measured points as markers
// (a QScatterSeries), the theory's curve as a line (a QLineSeries) over the
// whole horizontal axis, and two axes with their titles and units, marked
// and labelled where the graph says (QCategoryAxis, a QValueAxis that draws
// our labels).

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QStringList>

#include "journal/graphs/graph_data.h"

namespace lab::journal {

// A new chart of the graph; the caller owns it (a QChartView takes it).
QChart* MakeChart(const GraphData& graph);

// Shows another state of the same graph in a chart made by MakeChart:
// titles, ranges, points and curve, keeping the chart, its series and axes.
void FillChart(QChart* chart, const GraphData& graph);

// The graph's title on the two lines a chart of a quarter of the window
// has room for, broken before its «от»: "Зависимость дальности полёта L",
// "от угла бросания α".
QStringList TitleLines(const GraphData& graph);

// A category axis reserves no room for the halves of its end labels that
// stand past the plot: a chart's title (HTML) gets a short blank line under
// it for the vertical axis's top label, and the chart a right margin for the
// horizontal axis's last one (FillChart does both with the window's margin;
// a chart restyled later calls KeepEndLabelInside again).
QString WithRoomForTopLabel(const QString& titleHtml);
void KeepEndLabelInside(QChart* chart, int margin);

// The chart's two series, as MakeChart made them.
QScatterSeries* MeasuredSeries(const QChart* chart);
QLineSeries* TheorySeries(const QChart* chart);

}  // namespace lab::journal
