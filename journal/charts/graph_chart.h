#pragma once
// One of the journal's graphs as a Qt chart: the measured points as markers
// (a QLineSeries that draws no line but a marker image at each point), the
// theory's curve as a line (a QLineSeries) over the
// whole horizontal axis, and two axes with their titles and units, marked
// and labelled where the graph says (QCategoryAxis, a QValueAxis that draws
// our labels).

#include <QChart>
#include <QImage>
#include <QLineSeries>
#include <QStringList>
#include <QXYSeries>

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
QXYSeries* MeasuredSeries(const QChart* chart);
QXYSeries* TheorySeries(const QChart* chart);

// The marker of a measured point, a red dot, drawn for a device of this
// pixel ratio (the report draws it finer than a screen).
QImage PointMarker(double devicePixelRatio);

}  // namespace lab::journal
