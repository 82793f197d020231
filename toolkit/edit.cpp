#include "toolkit/edit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>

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

void TEdit::SetFontColor(const TColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

void TEdit::FitFontTo(const QString& sample) {
  QFont f = font();
  for (int stretch = 100; stretch >= 70; stretch -= 5) {
    f.setStretch(stretch);
    if (QFontMetrics(f).horizontalAdvance(sample) <= width()) break;
  }
  setFont(f);
}

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  QStyleOptionFocusRect frame;
  frame.initFrom(this);
  frame.rect = rect();
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace lab
