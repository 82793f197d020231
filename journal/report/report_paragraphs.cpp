#include "journal/report/report_paragraphs.h"

#include <QPen>
#include <QTextLayout>
#include <QTextOption>

namespace lab::journal {

namespace {

// Qt's line breaking takes time that grows with the square of a run of text
// it may break only anywhere (a word wider than the page): a million letters
// without a space took most of a minute. A zero-width space after every
// this many characters of such a run lets it break there, so the time grows
// with the text; a line that ends at one is a little shorter than the page.
constexpr qsizetype MaxUnbrokenRun = 1000;

QString WithBreaksInLongRuns(const QString& paragraph) {
  QString out;
  out.reserve(paragraph.size() + paragraph.size() / MaxUnbrokenRun);
  qsizetype run = 0;
  for (const QChar c : paragraph) {
    if (c.isSpace()) {
      run = 0;
    } else if (++run > MaxUnbrokenRun && !c.isLowSurrogate()) {
      // Never between the halves of a surrogate pair.
      out += QChar(0x200B);
      run = 1;
    }
    out += c;
  }
  return out;
}

}  // namespace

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
    QTextLayout layout(WithBreaksInLongRuns(paragraph), font, flow.Device());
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
