/*
 * Spreads table columns by weight and paints a table line by line. PaintLine takes its grid and
 * cells from the edges SpreadColumns made. Those count from 0, whatever the rect's left, so the
 * painter's origin must be the table's left edge.
 */
#include "journal/report/table_grid.h"

namespace lab::journal {

namespace {

const QColor HeaderShade(236, 236, 236);

}  // namespace

Columns SpreadColumns(std::vector<QString> titles, const std::vector<double>& weights,
                      double width) {
  double total = 0;
  for (double w : weights) total += w;
  Columns columns{std::move(titles), {0}};
  // Weights 1 and 3 over 200 give edges 0, 50, 200: one more edge than weights.
  for (double w : weights) columns.x.push_back(columns.x.back() + width * w / total);
  return columns;
}

QPen GridPen(const PageFlow& flow) {
  QPen pen(QColor(60, 60, 60));
  pen.setWidthF(flow.Mm(0.2));
  return pen;
}

void PaintLine(QPainter& painter, const PageFlow& flow, const QRectF& rect, const Columns& columns,
               const std::vector<QString>& cells, const QFont& font, bool shaded, bool top) {
  // The fill goes first, or it would cover the grid.
  if (shaded) painter.fillRect(rect, HeaderShade);
  painter.setPen(GridPen(flow));
  if (top) painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  for (double x : columns.x) painter.drawLine(QPointF(x, rect.top()), QPointF(x, rect.bottom()));
  painter.setPen(Qt::black);
  const double pad = flow.Mm(1);
  // Needs an edge i + 1 for every cell.
  for (size_t i = 0; i < cells.size(); ++i) {
    QRectF cell(columns.x[i] + pad, rect.top(), columns.x[i + 1] - columns.x[i] - 2 * pad,
                rect.height());
    // A long number keeps all its digits in a smaller font rather than
    // losing some.
    QFont cellFont = font;
    const double wide = flow.Metrics(font).horizontalAdvance(cells[i]);
    // Text 40 wide in a cell 30 wide takes a 10 pt font to 7.5.
    if (wide > cell.width()) cellFont.setPointSizeF(font.pointSizeF() * cell.width() / wide);
    painter.setFont(cellFont);
    painter.drawText(cell, Qt::AlignCenter, cells[i]);
  }
}

}  // namespace lab::journal
