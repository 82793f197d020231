#pragma once
// The report's tables: columns spread over the page by weight, and one line
// of cells with its grid, a shaded heading, and numbers that shrink rather
// than lose digits.

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QString>
#include <vector>

#include "journal/report/page_flow.h"

namespace lab::journal {

struct Columns {
  std::vector<QString> titles;
  std::vector<double> x;  // left edges, then the right edge of the last
};

// The columns' widths in proportion to `weights`, over `width`.
Columns SpreadColumns(std::vector<QString> titles, const std::vector<double>& weights,
                      double width);

QPen GridPen(const PageFlow& flow);

// One line of cells; the top border is drawn only where told (the heading's,
// or the first line under it), the others close each cell below and right.
void PaintLine(QPainter& painter, const PageFlow& flow, const QRectF& rect, const Columns& columns,
               const std::vector<QString>& cells, const QFont& font, bool shaded, bool top);

}  // namespace lab::journal
