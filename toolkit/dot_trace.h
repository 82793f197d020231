#pragma once
// A dotted path on a window's own surface, painted like the figures: under
// every child control. A small square dot at each point added and a cross
// at each point marked. Shown or hidden as a whole; while shown, each
// addition repaints only its own dot or cross.

#include <vector>

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;
class QRegion;
class QWidget;

namespace lab {

class DotTrace {
 public:
  inline static const QColor DotColor{0, 0, 128};     // navy
  inline static const QColor MarkerColor{160, 0, 0};  // dark red

  explicit DotTrace(QWidget& surface) : surface_(surface) {}

  // A dot centred on the pixel `centre`: 3 × 3 pixels.
  static QRect DotBox(QPoint centre) { return {centre.x() - 1, centre.y() - 1, 3, 3}; }
  // A cross centred on `centre`: a 9-pixel bar each way, one pixel thick.
  static QRect MarkerBox(QPoint centre) { return {centre.x() - 4, centre.y() - 4, 9, 9}; }

  // A dot at `centre`; none when it repeats the last dot or lies wholly
  // outside the largest surface the window can have (the desktop: every
  // screen), so a figure at rest or far away adds nothing. A dot outside
  // the window's present size is kept, and shows once the window grows.
  void AddDot(QPoint centre);
  void AddMarker(QPoint centre);
  void Clear();

  bool Shown() const { return shown_; }
  void SetShown(bool shown);

  const std::vector<QPoint>& Dots() const { return dots_; }
  const std::vector<QPoint>& Markers() const { return markers_; }

  // Paints the dots, then the crosses, that meet the region; nothing while
  // hidden.
  void Paint(QPainter& painter, const QRegion& region) const;

 private:
  void Repaint(const QRect& box);  // when shown
  QRect LargestSurface() const;
  QRect Bounds() const;  // of every dot and cross

  QWidget& surface_;
  bool shown_ = false;
  std::vector<QPoint> dots_, markers_;
};

}  // namespace lab
