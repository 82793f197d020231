#include "toolkit/image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <QPainter>

namespace lab {

namespace {

const QRgb Paper = qRgb(255, 255, 255);
const QRgb Ink = qRgb(0, 0, 0);

// The device pixel at which a window coordinate starts: the nearest one.
int DeviceStart(int windowCoordinate, qreal ratio) {
  return static_cast<int>(std::floor(windowCoordinate * ratio + 0.5));
}

// Device starts of the pixels 0..count of one axis of a control whose first
// pixel lies at `origin` in the window, relative to the control's own start.
std::vector<int> DeviceStarts(int count, int origin, qreal ratio) {
  std::vector<int> starts(count + 1);
  const int base = DeviceStart(origin, ratio);
  for (int i = 0; i <= count; ++i) starts[i] = DeviceStart(origin + i, ratio) - base;
  return starts;
}

// Paints a drawing of one-pixel strokes at a device ratio. Every pixel gets
// the cell of device pixels between its start and the next pixel's start; a
// pixel that differs from the paper becomes a square dot of `dot` device
// pixels at the start of its cell, joined to its like-coloured neighbours
// across the rest of the cell. So a one-pixel line stays one solid line of
// `dot` device pixels wherever it lies, where stretching the bitmap would
// make some lines one and others two device pixels wide (or grey, if
// smoothed).
QImage RenderStrokes(const QImage& bitmap, qreal ratio, QPoint origin) {
  const int w = bitmap.width(), h = bitmap.height();
  const std::vector<int> sx = DeviceStarts(w, origin.x(), ratio);
  const std::vector<int> sy = DeviceStarts(h, origin.y(), ratio);
  const int dot = std::max(1, static_cast<int>(std::floor(ratio)));
  QImage out(sx[w], sy[h], QImage::Format_RGB32);
  out.fill(Paper);

  auto at = [&](int x, int y) -> QRgb {
    if (x < 0 || y < 0 || x >= w || y >= h) return Paper;
    return bitmap.pixel(x, y) | 0xFF000000u;
  };
  auto fill = [&out](int x0, int y0, int x1, int y1, QRgb colour) {
    x1 = std::min(x1, out.width());
    y1 = std::min(y1, out.height());
    for (int y = y0; y < y1; ++y) {
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = x0; x < x1; ++x) line[x] = colour;
    }
  };

  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const QRgb c = at(x, y);
      if (c == Paper) continue;
      const int left = sx[x], dotRight = sx[x] + dot, cellRight = sx[x + 1];
      const int top = sy[y], dotBottom = sy[y] + dot, cellBottom = sy[y + 1];
      fill(left, top, dotRight, dotBottom, c);
      const bool right = at(x + 1, y) == c, down = at(x, y + 1) == c, up = at(x, y - 1) == c;
      if (right) fill(dotRight, top, cellRight, dotBottom, c);
      if (down) fill(left, dotBottom, dotRight, cellBottom, c);
      // Corners: a solid block stays solid, and a diagonal step of a sloping
      // line keeps its dots touching; where an L-turn already joins them the
      // corner stays clear, so a mark meets its base line without a notch.
      const bool downRight = at(x + 1, y + 1) == c;
      if (downRight && (right == down)) fill(dotRight, dotBottom, cellRight, cellBottom, c);
      if (y > 0 && at(x + 1, y - 1) == c && !right && !up)
        fill(dotRight, sy[y - 1] + dot, cellRight, top, c);
    }
  }
  return out;
}

// Makes every pixel of the key colour fully transparent.
QImage Masked(const QImage& image, QRgb key) {
  QImage masked = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if ((line[x] & 0xFFFFFFu) == (key & 0xFFFFFFu)) line[x] = 0;
  }
  return masked;
}

}  // namespace

void TCanvas::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void TCanvas::LineTo(int x, int y) {
  // Bresenham from the pen point, stopping one pixel short of (x, y).
  QImage& bitmap = owner_.bitmap_;
  int x0 = pen_.x(), y0 = pen_.y();
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    if (x0 >= 0 && y0 >= 0 && x0 < bitmap.width() && y0 < bitmap.height())
      bitmap.setPixel(x0, y0, Ink);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
  pen_ = QPoint(x, y);
  owner_.BitmapChanged();
}

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

TImage::~TImage() { delete canvas_; }

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    bitmap_ = QImage(size(), QImage::Format_RGB32);
    bitmap_.fill(Paper);
    canvas_ = new TCanvas(*this);
    BitmapChanged();
  }
  return *canvas_;
}

void TImage::BitmapChanged() {
  shown_ = QImage();
  update();
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  BitmapChanged();
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

QImage TImage::DeviceBitmap(qreal ratio, QPoint origin) const {
  if (bitmap_.isNull()) return {};
  // Below ratio 1 there are fewer device pixels than bitmap pixels: the
  // painter then shrinks the bitmap itself.
  if (ratio < 1.0) ratio = 1.0;
  QImage image = ratio == 1.0 ? bitmap_ : RenderStrokes(bitmap_, ratio, origin);
  if (transparent_) image = Masked(image, bitmap_.pixel(0, bitmap_.height() - 1));
  image.setDevicePixelRatio(ratio);
  return image;
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  if (bitmap_.isNull()) return;
  // The scale and the position on the device come from the painter, so the
  // marks are laid on the grid of whatever is painted: the screen, or a grab
  // or render at another ratio.
  const QTransform toDevice = painter.deviceTransform();
  const qreal ratio = toDevice.m11();
  const QPoint origin = mapTo(window(), QPoint(0, 0));
  if (toDevice.type() > QTransform::TxScale || ratio != toDevice.m22() || ratio < 1.0) {
    // Rotated, sheared, mirrored or shrunk: the painter maps the bitmap.
    painter.drawImage(QPointF(0, 0), DeviceBitmap(1.0, origin));
    return;
  }
  if (shown_.isNull() || shownRatio_ != ratio || shownOrigin_ != origin) {
    shown_ = DeviceBitmap(ratio, origin);
    shownRatio_ = ratio;
    shownOrigin_ = origin;
  }
  painter.drawImage(QPointF(0, 0), shown_);
}

}  // namespace lab
