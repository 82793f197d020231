#include "journal/report/report_paragraphs.h"

#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace lab::journal {

void FlowParagraphs(PageFlow& flow, const QString& text, const QFont& font,
                    Qt::Alignment alignment) {
  const QFontMetricsF metrics = flow.Metrics(font);
  const QStringList paragraphs =
      QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    if (paragraph.trimmed().isEmpty()) {
      flow.Place(metrics.height() * 0.6, [](QPainter&, const QRectF&) {});
      continue;
    }
    QTextLayout layout(paragraph, font, flow.Device());
    QTextOption option(alignment);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
      line.setLineWidth(flow.Width());
    layout.endLayout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      flow.Place(line.height(), [&](QPainter& p, const QRectF& r) {
        p.setPen(Qt::black);
        line.draw(&p, QPointF(r.left(), r.top() - line.y()));
      });
    }
  }
}

void FlowRuledLines(PageFlow& flow, int count, const QFont& font) {
  const double height = flow.Metrics(font).height() * 1.9;
  for (int i = 0; i < count; ++i)
    flow.Place(height, [&](QPainter& p, const QRectF& r) {
      QPen pen(QColor(150, 150, 150));
      pen.setWidthF(flow.Mm(0.15));
      p.setPen(pen);
      p.drawLine(r.bottomLeft(), r.bottomRight());
    });
}

}  // namespace lab::journal
