#include "toolkit/edit.h"

#include "toolkit/focus_mark.h"
#include "toolkit/palette.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace lab {

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
  setFrame(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // QLineEdit keeps a fixed two-pixel margin inside its frame; a borderless
  // field shows its text from its very edge, as plain text would stand.
  setTextMargins(-2, 0, -2, 0);
  QPalette p = palette();
  p.setColor(QPalette::Base, clBtnFace);
  p.setColor(QPalette::Window, clBtnFace);
  setPalette(p);
  // The field fills its whole box, so a new readout repaints the field alone
  // and not the group behind it.
  setAutoFillBackground(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TEdit::SetFontColor(const TColor& color) { SetPaletteColor(*this, QPalette::Text, color); }

void TEdit::FitFontTo(const QString& sample) {
  // The widest stretch, from 100 % down to 70 % in steps of 5, at which the
  // sample fits the field. Every stretch measured loads a font of its own,
  // which is slow, so the width at 100 % gives the first guess and a step
  // either way confirms it, instead of trying each stretch from the top.
  QFont f = font();
  const auto fits = [&](int stretch) {
    f.setStretch(stretch);
    return QFontMetrics(f).horizontalAdvance(sample) <= width();
  };
  f.setStretch(100);
  const int full = QFontMetrics(f).horizontalAdvance(sample);
  int stretch = 100;
  if (full > width()) {
    stretch = std::clamp(width() * 100 / full / 5 * 5, 70, 95);
    while (stretch > 70 && !fits(stretch)) stretch -= 5;
    while (stretch < 95 && fits(stretch + 5)) stretch += 5;
  }
  f.setStretch(stretch);
  setFont(f);
}

// QLineEdit's fixed inner margins: its text line starts this far inside the
// contents rectangle (less the text margins), and, aligned to the top, this
// far below it.
constexpr int kLineEditHorizontalMargin = 2;
constexpr int kLineEditVerticalMargin = 1;

TEdit::LineBox TEdit::BoxOfLine() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()
                             ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                             .marginsRemoved(textMargins());
  return {contents.x() + kLineEditHorizontalMargin, contents.y() + kLineEditVerticalMargin,
          contents.width() - 2 * kLineEditHorizontalMargin};
}

// Nothing but the text to draw: no cursor, selection, placeholder or input
// method text; left-to-right, at the top left, on a borderless field; and
// printable ASCII only, all of it in the field's own font, so that the
// text's line has that font's ascent (a fallback font's would move it).
bool TEdit::AtRest() const {
  if (hasFocus() || hasSelectedText() || text().isEmpty() || !isEnabled()) return false;
  if (echoMode() != Normal || !inputMask().isEmpty() || hasFrame()) return false;
  if (alignment() != (Qt::AlignLeft | Qt::AlignTop) || layoutDirection() != Qt::LeftToRight)
    return false;
  const QString shown = text();
  return std::all_of(shown.begin(), shown.end(),
                     [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

void TEdit::paintEvent(QPaintEvent* event) {
  // QLineEdit scrolls its text only when it is wider than the line (its
  // width, rounded, and one pixel for the cursor) and the cursor is not at
  // its start; otherwise it draws the text from the line's left end.
  if (AtRest()) {
    const LineBox box = BoxOfLine();
    const QFontMetricsF metrics(font());
    const bool fits = qRound(metrics.horizontalAdvance(text())) + 1 <= box.width;
    if (fits || cursorPosition() == 0) {
      QPainter painter(this);
      painter.fillRect(rect(), palette().base());
      painter.setPen(palette().text().color());
      painter.drawText(QPointF(box.left, box.top + metrics.ascent()), text());
      return;
    }
  }
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusMark(*this, painter, rect());
}

}  // namespace lab
