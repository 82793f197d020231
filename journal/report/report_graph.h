#pragma once
// One graph of the report drawn for paper: the title and which rows it shows,
// axes with round ticks and their titles, a light grid, the theory's curve and
// the measured points as markers, and a line that says which is which.

#include <QLocale>
#include <QPainter>
#include <QRectF>

#include "journal/graphs/graph_data.h"

namespace lab::journal {

// `mm` is the device's pixels per millimetre.
void PaintGraph(QPainter& painter, const QRectF& rect, const GraphData& graph,
                const QLocale& locale, double mm);

}  // namespace lab::journal
