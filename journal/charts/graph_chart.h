#pragma once
// One of the journal's graphs as a Qt chart: the measured points as markers
// (a QScatterSeries), the theory's curve as a line (a QLineSeries) over the
// whole horizontal axis, and two value axes with their titles and units.

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>

#include "journal/graphs/graph_data.h"

namespace lab::journal {

// A new chart of the graph; the caller owns it (a QChartView takes it).
QChart* MakeChart(const GraphData& graph);

// Shows another state of the same graph in a chart made by MakeChart:
// titles, ranges, points and curve, keeping the chart, its series and axes.
void FillChart(QChart* chart, const GraphData& graph);

// The chart's two series, as MakeChart made them.
QScatterSeries* MeasuredSeries(const QChart* chart);
QLineSeries* TheorySeries(const QChart* chart);

}  // namespace lab::journal
