#include "toolkit/shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QTransform>
#include <QWidget>

#include "toolkit/colors.h"

namespace lab {

namespace {

// The whole device pixels nearest to a coordinate.
int NearestPixel(qreal v) { return static_cast<int>(std::floor(v + 0.5)); }

// An ellipse (a circle in a square box) of width × height pixels, chosen pixel
// by pixel so that it is symmetric about both middle lines of its box, and,
// in a square box, about the diagonals too. A pixel belongs to the figure
// when its centre lies inside the ellipse whose half-axes are the box's less
// a fifth of a pixel: the textbook pixel circle (the midpoint circle of
// radius 8 in a 17-pixel box, a 10-pixel box's circle with four pixels on
// each side). A pixel of the figure is outline when a pixel within `pen`
// pixels of it (in straight distance) lies outside the figure, so the outline
// is `pen` pixels thick all round and closed; the rest is white.
QImage CircleSprite(int width, int height, int pen) {
  const double a = width / 2.0 - 0.2, b = height / 2.0 - 0.2;
  auto inside = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const double dx = (x + 0.5 - width / 2.0) / a, dy = (y + 0.5 - height / 2.0) / b;
    return dx * dx + dy * dy <= 1.0;
  };
  QImage sprite(width, height, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (!inside(x, y)) continue;
      bool edge = false;
      for (int dy = -pen; dy <= pen && !edge; ++dy)
        for (int dx = -pen; dx <= pen && !edge; ++dx)
          edge = dx * dx + dy * dy <= pen * pen && !inside(x + dx, y + dy);
      sprite.setPixel(x, y, (edge ? clBlack : clWhite).rgba());
    }
  return sprite;
}

}  // namespace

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
  if (type_ == TShapeType::stCircle) {
    PaintCircle(painter);
    return;
  }
  // A figure never changes its look, only its place: it is drawn once into an
  // image of its box and that image is copied to the window at each repaint,
  // which costs a small fraction of rasterising the outline path every tick.
  // The copy lands on whole device pixels only when the scale is a whole
  // number; at fractional desktop scales the figure is drawn directly.
  const qreal dpr = painter.device()->devicePixelRatio();
  if (dpr != std::floor(dpr) || !painter.worldTransform().isIdentity()) {
    DrawRectangle(painter, box_);
    return;
  }
  if (sprite_.isNull() || sprite_.devicePixelRatio() != dpr) {
    sprite_ = QImage(box_.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    sprite_.setDevicePixelRatio(dpr);
    sprite_.fill(Qt::transparent);
    QPainter spritePainter(&sprite_);
    DrawRectangle(spritePainter, QRect(QPoint(0, 0), box_.size()));
  }
  painter.drawImage(box_.topLeft(), sprite_);
}

void TShape::PaintCircle(QPainter& painter) const {
  // The circle is chosen pixel by pixel in the device's own pixels, so that
  // it is round and symmetric at every desktop scale: its box's size times
  // the scale, rounded down (the same size wherever the box stands), from the
  // device pixel nearest to the box's corner; the outline is as many device
  // pixels thick as a one-pixel line (the scale rounded down, at least one).
  // It is made once per scale and copied at each repaint.
  const QTransform device = painter.deviceTransform();
  const bool upright = device.type() <= QTransform::TxScale && device.m11() > 0 &&
                       qFuzzyCompare(device.m11(), device.m22());
  const qreal scale = upright ? device.m11() : 1.0;
  if (sprite_.isNull() || spriteScale_ != scale) {
    const int width = std::max(1, static_cast<int>(std::floor(box_.width() * scale + 1e-6)));
    const int height = std::max(1, static_cast<int>(std::floor(box_.height() * scale + 1e-6)));
    const int pen = std::max(1, static_cast<int>(std::floor(scale + 1e-6)));
    sprite_ = CircleSprite(width, height, pen);
    spriteScale_ = scale;
  }
  if (!upright) {  // a turned or mirrored painter: the picture scaled into the box
    painter.drawImage(QRectF(box_), sprite_);
    return;
  }
  const QPointF corner = device.map(QPointF(box_.topLeft()));
  const QPoint pixel(NearestPixel(corner.x()), NearestPixel(corner.y()));
  if (scale == std::floor(scale) && QPointF(pixel) == corner &&
      painter.worldTransform().isIdentity()) {
    // A whole-number scale puts the box's corner on a whole device pixel:
    // the sprite, at the device's ratio, lands there pixel for pixel.
    sprite_.setDevicePixelRatio(scale);
    painter.drawImage(box_.topLeft(), sprite_);
    return;
  }
  painter.save();
  // A world transform that undoes the device's, so that the copy is one
  // sprite pixel to one device pixel.
  sprite_.setDevicePixelRatio(1);
  painter.setWorldTransform(device.inverted() * painter.worldTransform());
  painter.drawImage(pixel, sprite_);
  painter.restore();
}

void TShape::DrawRectangle(QPainter& painter, const QRect& box) const {
  painter.save();
  painter.setPen(QPen(clBlack, 1.0));
  painter.setBrush(clWhite);
  // The outline runs along the inside of the box: a one-pixel pen centred on
  // a path half a pixel in from each edge, not antialiased, so that it is
  // solid black pixels that stay sharp when the desktop scales the window.
  painter.drawRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}

}  // namespace lab
