#pragma once
#include <QImage>
#include <QRect>

class QPainter;
class QWidget;

namespace lab {

enum class TShapeType { stRectangle, stCircle };

// A figure drawn on the window's own surface, below every child control:
// white fill, one-pixel black outline; a circle fills its square box, round
// and symmetric in it at every desktop scale.
// A move repaints the box the figure left and the box it entered, nothing
// else; MoveTo takes left and top at once, so a figure that changes both
// repaints two boxes and not the one between.
class TShape {
 public:
  TShape(TShapeType type, int left, int top, int width, int height);

  int Left() const { return box_.x(); }
  int Top() const { return box_.y(); }
  int Width() const { return box_.width(); }
  int Height() const { return box_.height(); }
  void SetLeft(int left) { MoveTo(left, box_.y()); }
  void SetTop(int top) { MoveTo(box_.x(), top); }
  void MoveTo(int left, int top);
  QRect BoundsRect() const { return box_; }

  // The widget the figure is painted on, which a move asks to repaint; set
  // when the window takes the figure.
  void SetSurface(QWidget* surface) { surface_ = surface; }

  void Paint(QPainter& painter) const;

 private:
  void PaintCircle(QPainter& painter) const;
  void DrawRectangle(QPainter& painter, const QRect& box) const;  // in a given box
  TShapeType type_;
  QRect box_;
  QWidget* surface_ = nullptr;
  mutable QImage sprite_;          // the figure drawn once, at the last device scale
  mutable qreal spriteScale_ = 0;  // a circle's: the scale its sprite was made for
};

}  // namespace lab
