#pragma once
// The reference program's window: what a bare Qt Widgets program of the
// lab's size costs. A 632 x 446 window with one label; with the circle, a
// 20 ms timer (once started) moves one painted circle across it, repainting
// only the boxes the circle leaves and enters.

#include <QLabel>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace bench {

class MinimalWindow : public QWidget {
 public:
  explicit MinimalWindow(bool withCircle);

  // Starts the 20 ms timer that moves the circle.
  void StartTimer() { timer_.start(); }
  // One timer expiry: the circle moves one step.
  void Step();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel label_;
  QTimer timer_;
  bool withCircle_;
  QRect circle_{0, 353, 17, 17};
};

}  // namespace bench
