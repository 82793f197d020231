#pragma once
// A picture control with a drawing surface. The canvas draws into a bitmap of
// the control's size, white on first use; a picture (a decoded JPEG) is drawn
// at its natural size from the control's top-left corner, neither stretched
// nor centred, and cut off by the control.

#include <QImage>
#include <QWidget>

#include "toolkit/control.h"

namespace lab {

class TCanvas {
 public:
  explicit TCanvas(QImage& bitmap, QWidget& owner) : bitmap_(bitmap), owner_(owner) {}
  // The pen point: LineTo draws from it to the point given and leaves it there.
  void MoveTo(int x, int y);
  // A one-pixel black line that includes its start point, not its end point.
  void LineTo(int x, int y);

 private:
  void Plot(int x, int y);
  QImage& bitmap_;
  QWidget& owner_;
  int penX_ = 0, penY_ = 0;
};

class TImage : public TControl<QWidget> {
 public:
  explicit TImage(QWidget* parent);
  ~TImage() override;

  // The drawing surface; the first call makes the white bitmap.
  TCanvas& Canvas();
  // A transparent image lets its parent show through wherever its bitmap has
  // the colour of its bottom-left pixel.
  void SetTransparent(bool transparent);
  void SetPicture(const QImage& picture);
  const QImage& Bitmap() const { return bitmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage bitmap_;
  QImage picture_;
  TCanvas* canvas_ = nullptr;
  bool transparent_ = false;
};

}  // namespace lab
