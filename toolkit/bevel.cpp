#include "toolkit/bevel.h"

#include "toolkit/colors.h"

namespace lab {

// Edges are filled as one-pixel rectangles rather than stroked, so they stay
// exactly one logical pixel wide and sharp at any scale factor.
void DrawRaisedBevel(QPainter& painter, const QRect& r) {
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), clBtnHighlight);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), clBtnHighlight);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), clBtnShadow);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), clBtnShadow);
}

void DrawEtchedFrame(QPainter& painter, const QRect& r) {
  const QRect outer(r.left(), r.top(), r.width() - 1, r.height() - 1);
  const QRect inner = outer.translated(1, 1);
  auto frame = [&painter](const QRect& f, const QColor& color) {
    painter.fillRect(QRect(f.left(), f.top(), f.width(), 1), color);
    painter.fillRect(QRect(f.left(), f.bottom(), f.width(), 1), color);
    painter.fillRect(QRect(f.left(), f.top(), 1, f.height()), color);
    painter.fillRect(QRect(f.right(), f.top(), 1, f.height()), color);
  };
  frame(inner, clBtnHighlight);
  frame(outer, clBtnShadow);
}

}  // namespace lab
