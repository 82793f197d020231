#pragma once
// A picture control with a drawing surface. The canvas draws into a bitmap of
// the control's size, white on first use; a picture (a decoded JPEG) is drawn
// at its natural size from the control's top-left corner, neither stretched
// nor centred, and cut off by the control.

#include <QImage>
#include <QPoint>
#include <QWidget>

#include "toolkit/control.h"

namespace lab {

class TImage;

// The drawing surface of a TImage: a black pen one pixel wide.
class TCanvas {
 public:
  explicit TCanvas(TImage& owner) : owner_(owner) {}
  // Sets the pen point without drawing.
  void MoveTo(int x, int y);
  // Draws from the pen point to (x, y) and leaves the pen there: a one-pixel
  // black line that includes its start point, not its end point, so lines
  // drawn one after another never set a pixel twice. Parts beyond the bitmap
  // fall away.
  void LineTo(int x, int y);
  QPoint PenPos() const { return pen_; }

 private:
  TImage& owner_;
  QPoint pen_;
};

class TImage : public TControl<QWidget> {
 public:
  explicit TImage(QWidget* parent);
  ~TImage() override;

  // The drawing surface; the first call makes the white bitmap of the
  // control's size.
  TCanvas& Canvas();
  // A transparent image lets its parent show through wherever its bitmap has
  // the colour of its bottom-left pixel.
  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }
  void SetPicture(const QImage& picture);
  // The canvas's bitmap at one pixel per layout pixel (null before the first
  // drawing).
  const QImage& Bitmap() const { return bitmap_; }

  // The bitmap as painted at a device pixel ratio, for a control whose
  // top-left corner lies at `origin` in its window: pen strokes stay solid,
  // unsmoothed lines of a whole number of device pixels, each pixel of the
  // bitmap starting at the device pixel nearest to its window position, so
  // that lines sit on the window's device grid. At ratio 1 (or below) it is
  // the bitmap itself. With transparency on, the transparent colour has
  // alpha 0.
  QImage DeviceBitmap(qreal ratio, QPoint origin) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  friend class TCanvas;
  void BitmapChanged();

  QImage bitmap_;
  QImage picture_;
  TCanvas* canvas_ = nullptr;
  bool transparent_ = false;

  // What the last paint drew, kept until the bitmap, the transparency, the
  // ratio or the position in the window changes.
  mutable QImage shown_;
  mutable qreal shownRatio_ = 0;
  mutable QPoint shownOrigin_;
};

}  // namespace lab
