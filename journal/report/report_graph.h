#pragma once
// One graph of the report: the journal's Qt chart of it (journal/charts, as
// the window shows it) made over for paper and painted as vectors: the title
// and which rows it shows, axes with round ticks and the locale's decimal
// separator, the theory's curve and the measured points.

#include <QLocale>
#include <QPainter>
#include <QRectF>

#include "journal/graphs/graph_data.h"

namespace lab::journal {

// `mm` is the device's pixels per millimetre. Needs a QApplication.
void PaintGraph(QPainter& painter, const QRectF& rect, const GraphData& graph,
                const QLocale& locale, double mm);

}  // namespace lab::journal
