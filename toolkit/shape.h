#pragma once
#include <QImage>
#include <QRect>

class QPainter;

namespace lab {

class TForm;

enum class TShapeType { stRectangle, stCircle };

// A figure drawn on the window's own surface, below every child control:
// white fill, one-pixel black outline; a circle fills its square box.
// Moving it repaints only the box it left and the box it entered: a move made
// of several steps (left, then top) within one handler repaints the box it
// was last shown in and the one it ends in, not the boxes in between.
class TShape {
 public:
  TShape(TForm& owner, TShapeType type, int left, int top, int width, int height);

  int Left() const { return box_.x(); }
  int Top() const { return box_.y(); }
  int Width() const { return box_.width(); }
  int Height() const { return box_.height(); }
  void SetLeft(int left) { MoveTo(left, box_.y()); }
  void SetTop(int top) { MoveTo(box_.x(), top); }
  QRect BoundsRect() const { return box_; }

  void Paint(QPainter& painter) const;

  // Asks the window to repaint the box the figure left and the one it is in
  // now; the window calls it once after the handler that moved the figure.
  void InvalidateMove();

 private:
  void MoveTo(int left, int top);
  void Draw(QPainter& painter, const QRect& box) const;  // the figure in a given box
  TForm& owner_;
  TShapeType type_;
  QRect box_;
  QRect shownBox_;  // where the window last showed the figure
  bool movePending_ = false;
  mutable QImage sprite_;  // the figure drawn once, at the last device scale
};

}  // namespace lab
