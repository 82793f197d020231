/*
 * Paints two tables as blocks of a PageFlow. Each table shares out the page's width among its
 * columns once, then paints its heading and cells through PaintLine with those same columns, so
 * titles, weights and cells must stay in one order. The rows table goes row by row and can run
 * over many pages, while the summary is a single block that is not split. Missing values become
 * dashes.
 */
#include "journal/report/report_table.h"

#include <vector>

#include <QPen>

#include "journal/model/deviation.h"
#include "journal/model/deviation_summary.h"
#include "journal/model/journal_column.h"
#include "journal/report/report_fonts.h"
#include "journal/report/report_text.h"
#include "journal/report/table_grid.h"

namespace lab::journal {

void FlowRowsTable(PageFlow& flow, const Journal& journal, const QLocale& locale) {
  std::vector<QString> titles{QStringLiteral("№")};
  // Weights run parallel to the titles: one pair for the row number, then one for each
  // JournalColumn.
  std::vector<double> weights{0.6};
  for (int c = 0; c < JournalColumnCount; ++c) {
    const auto column = static_cast<JournalColumn>(c);
    titles.push_back(QString::fromStdString(ColumnTitle(column)));
    weights.push_back(IsDeviationColumn(column) ? 0.9 : IsMomentColumn(column) ? 1.6 : 1.0);
  }
  const Columns columns = SpreadColumns(titles, weights, flow.Width());
  const QFont headFont = ReportFont(FontRole::TableHeader);
  const QFont cellFont = ReportFont(FontRole::Table);
  const double headHeight = flow.Metrics(headFont).height() * 1.9;
  const double rowHeight = flow.Metrics(cellFont).height() * 1.55;

  auto heading = [&] {
    flow.Place(headHeight, [&](QPainter& p, const QRectF& r) {
      PaintLine(p, flow, r, columns, columns.titles, headFont, true, true);
    });
  };
  // The heading stays with at least the first row.
  if (flow.Left() < headHeight + rowHeight) flow.NewPage();
  heading();
  // An empty journal still gets its heading, with one framed line across the full width in place
  // of rows.
  if (journal.rows.empty()) {
    flow.Place(rowHeight, [&](QPainter& p, const QRectF& r) {
      p.setPen(GridPen(flow));
      p.drawRect(r);
      p.setPen(Qt::black);
      p.setFont(cellFont);
      p.drawText(r, Qt::AlignCenter, QStringLiteral("Измерений нет"));
    });
    return;
  }
  for (size_t i = 0; i < journal.rows.size(); ++i) {
    // Makes the same test as Place, one step earlier: left to Place, the row would move to the new
    // page without a heading above it.
    if (flow.Left() < rowHeight) {
      flow.NewPage();
      heading();
    }
    std::vector<QString> cells{QString::number(i + 1)};
    for (int c = 0; c < JournalColumnCount; ++c) {
      const auto column = static_cast<JournalColumn>(c);
      // The moment is ready text and takes no separator from the locale, so it does not go through
      // ColumnValue.
      if (IsMomentColumn(column)) {
        cells.push_back(QString::fromStdString(MomentText(MomentOf(journal.rows[i]))));
        continue;
      }
      const std::optional<double> value = ColumnValue(journal.rows[i], column);
      cells.push_back(IsDeviationColumn(column) ? ReportDeviation(value, locale)
                                                : ReportValue(value, locale));
    }
    flow.Place(rowHeight, [&](QPainter& p, const QRectF& r) {
      PaintLine(p, flow, r, columns, cells, cellFont, false, false);
    });
  }
}

void FlowSummaryTable(PageFlow& flow, const Journal& journal, const QLocale& locale) {
  const Columns columns = SpreadColumns(
      {QStringLiteral("Величина"), QStringLiteral("Число измерений"),
       QStringLiteral("Среднее отклонение, %"), QStringLiteral("Среднее по модулю, %")},
      {1.6, 0.9, 1.3, 1.3}, flow.Width());
  const QFont headFont = ReportFont(FontRole::TableHeader);
  const QFont cellFont = ReportFont(FontRole::Table);
  const double headHeight = flow.Metrics(headFont).height() * 1.9;
  const double rowHeight = flow.Metrics(cellFont).height() * 1.55;
  struct Line {
    Quantity quantity;
    const char* name;
  };
  // The 3 in the block's height below counts these entries: a fourth would be painted past the end
  // of the block, over what comes next.
  const Line lines[] = {{Quantity::Time, "Время полёта t"},
                        {Quantity::Range, "Дальность L"},
                        {Quantity::Height, "Высота подъёма H"}};
  // The heading and its three lines stay together.
  flow.Place(headHeight + 3 * rowHeight, [&](QPainter& p, const QRectF& r) {
    PaintLine(p, flow, QRectF(r.topLeft(), QSizeF(r.width(), headHeight)), columns, columns.titles,
              headFont, true, true);
    double y = r.top() + headHeight;
    for (const Line& line : lines) {
      // The means are worked out while painting, so the counting pass does without them; the
      // block's height does not depend on them.
      const MeanDeviation mean = MeanDeviationOf(journal, line.quantity);
      const MeanDeviation magnitude = MeanAbsoluteDeviationOf(journal, line.quantity);
      std::vector<QString> cells{QString::fromUtf8(line.name), QString::number(mean.rows),
                                 ReportDeviation(mean.percent, locale),
                                 ReportDeviation(magnitude.percent, locale)};
      // The magnitude's mean has no sign to show.
      cells[3].remove(QLatin1Char('+'));
      PaintLine(p, flow, QRectF(r.left(), y, r.width(), rowHeight), columns, cells, cellFont, false,
                false);
      y += rowHeight;
    }
  });
}

}  // namespace lab::journal
