/*
 * Step moves the circle's box and invalidates its old and new places; paintEvent draws the circle
 * only when the exposed region touches its current box.
 */
#include "minimal_window.h"

#include <QPaintEvent>
#include <QPainter>

namespace bench {

MinimalWindow::MinimalWindow(bool withCircle) : label_(this), withCircle_(withCircle) {
  setWindowTitle(QStringLiteral("minimal"));
  resize(632, 446);
  label_.setText(QStringLiteral("Лабораторная работа"));
  label_.move(24, 24);
  timer_.setInterval(20);
  connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
}

void MinimalWindow::Step() {
  update(circle_);
  // About the ball's pace: 16 px a tick, across the window and round again.
  const int left = circle_.x() + 16 > width() ? 0 : circle_.x() + 16;
  // At width 632 the left edge runs 0, 16, up to 624; 640 would exceed the width, so it returns to
  // 0.
  circle_.moveTo(left, circle_.y());
  update(circle_);
}

void MinimalWindow::paintEvent(QPaintEvent* event) {
  if (!withCircle_ || !event->region().intersects(circle_)) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::black, 1.0));
  painter.setBrush(Qt::white);
  // Half a pixel in on each side, the 1-pixel outline stays inside the 17-pixel box that Step
  // invalidates.
  painter.drawEllipse(QRectF(circle_).adjusted(0.5, 0.5, -0.5, -0.5));
}

}  // namespace bench
