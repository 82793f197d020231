#include "toolkit/image.h"

#include <cstdlib>

#include <QPainter>

namespace lab {

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TCanvas::Plot(int x, int y) {
  if (x >= 0 && y >= 0 && x < bitmap_.width() && y < bitmap_.height())
    bitmap_.setPixel(x, y, qRgb(0, 0, 0));
}

void TCanvas::LineTo(int x, int y) {
  // Bresenham from the pen point, stopping one pixel short of (x, y).
  int x0 = penX_, y0 = penY_;
  const int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
  const int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
  int err = dx + dy;
  while (x0 != x || y0 != y) {
    Plot(x0, y0);
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
  penX_ = x;
  penY_ = y;
  owner_.update();
}

TImage::TImage(QWidget* parent) : TControl<QWidget>(parent) {}

TImage::~TImage() { delete canvas_; }

TCanvas& TImage::Canvas() {
  if (!canvas_) {
    bitmap_ = QImage(size(), QImage::Format_RGB32);
    bitmap_.fill(Qt::white);
    canvas_ = new TCanvas(bitmap_, *this);
  }
  return *canvas_;
}

void TImage::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void TImage::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void TImage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!picture_.isNull()) painter.drawImage(0, 0, picture_);
  if (bitmap_.isNull()) return;
  if (!transparent_) {
    painter.drawImage(0, 0, bitmap_);
    return;
  }
  const QRgb key = bitmap_.pixel(0, bitmap_.height() - 1);
  QImage masked = bitmap_.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < masked.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
    for (int x = 0; x < masked.width(); ++x)
      if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
  }
  painter.drawImage(0, 0, masked);
}

}  // namespace lab
