#include "toolkit/shape.h"

#include <cmath>

#include <QPainter>
#include <QWidget>

#include "toolkit/colors.h"

namespace lab {

TShape::TShape(TShapeType type, int left, int top, int width, int height)
    : type_(type), box_(left, top, width, height) {}

void TShape::MoveTo(int left, int top) {
  if (left == box_.x() && top == box_.y()) return;
  const QRect vacated = box_;
  box_.moveTo(left, top);
  if (surface_ == nullptr) return;
  surface_->update(vacated);
  surface_->update(box_);
}

void TShape::Paint(QPainter& painter) const {
  // A figure never changes its look, only its place: it is drawn once into an
  // image of its box and that image is copied to the window at each repaint,
  // which costs a small fraction of rasterising the outline path every tick.
  // The copy lands on whole device pixels only when the scale is a whole
  // number; at fractional desktop scales the figure is drawn directly.
  const qreal dpr = painter.device()->devicePixelRatio();
  if (dpr != std::floor(dpr) || !painter.worldTransform().isIdentity()) {
    Draw(painter, box_);
    return;
  }
  if (sprite_.isNull() || sprite_.devicePixelRatio() != dpr) {
    sprite_ = QImage(box_.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    sprite_.setDevicePixelRatio(dpr);
    sprite_.fill(Qt::transparent);
    QPainter spritePainter(&sprite_);
    Draw(spritePainter, QRect(QPoint(0, 0), box_.size()));
  }
  painter.drawImage(box_.topLeft(), sprite_);
}

void TShape::Draw(QPainter& painter, const QRect& box) const {
  painter.save();
  painter.setPen(QPen(clBlack, 1.0));
  painter.setBrush(clWhite);
  // The outline runs along the inside of the box: a one-pixel pen centred on
  // a path half a pixel in from each edge.
  const QRectF path = QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5);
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
