#include "toolkit/edit.h"

#include "toolkit/click.h"
#include "toolkit/focus_mark.h"

#include <algorithm>

#include <QFontMetrics>
#include <QPainter>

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
  SetPaletteColor(*this, QPalette::Text, color);
}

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

void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusMark(*this, painter, rect());
}

}  // namespace lab
