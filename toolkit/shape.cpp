#include "toolkit/shape.h"

#include <QPainter>

#include "toolkit/colors.h"
#include "toolkit/form.h"

namespace lab {

TShape::TShape(TForm& owner, TShapeType type, int left, int top, int width, int height)
    : owner_(owner), type_(type), box_(left, top, width, height), shownBox_(box_) {
  owner_.AddFigure(this);
}

void TShape::MoveTo(int left, int top) {
  if (left == box_.x() && top == box_.y()) return;
  box_.moveTo(left, top);
  if (!movePending_) {
    movePending_ = true;
    owner_.FigureMoved(this);
  }
}

void TShape::InvalidateMove() {
  movePending_ = false;
  if (box_ == shownBox_) return;  // moved away and back: nothing to repaint
  owner_.update(shownBox_);
  owner_.update(box_);
  shownBox_ = box_;
}

void TShape::Paint(QPainter& painter) const {
  painter.save();
  painter.setPen(QPen(clBlack, 1.0));
  painter.setBrush(clWhite);
  // The outline runs along the inside of the box: a one-pixel pen centred on
  // a path half a pixel in from each edge.
  const QRectF path = QRectF(box_).adjusted(0.5, 0.5, -0.5, -0.5);
  // Not antialiased: the outline is solid black pixels, as the figures have
  // always been drawn, and stays sharp when the desktop scales the window.
  if (type_ == TShapeType::stCircle) {
    painter.drawEllipse(path);
  } else {
    painter.drawRect(path);
  }
  painter.restore();
}

}  // namespace lab
