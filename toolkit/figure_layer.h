#pragma once
// The figures of a window: painted on its own surface, under every child
// control, later figures over earlier ones; a press inside a figure's box
// belongs to that figure.

#include <memory>
#include <vector>

#include <QPoint>

class QPainter;
class QRegion;
class QWidget;

namespace lab {

class TShape;

class FigureLayer {
 public:
  explicit FigureLayer(QWidget& surface) : surface_(surface) {}
  ~FigureLayer();

  // Takes the figure; it paints above the figures added before it.
  TShape* Add(std::unique_ptr<TShape> figure);

  // Paints the figures that meet the region, in the order they were added.
  void Paint(QPainter& painter, const QRegion& region) const;

  // Whether the point lies in a figure's box.
  bool Covers(QPoint point) const;

 private:
  QWidget& surface_;
  std::vector<std::unique_ptr<TShape>> figures_;
};

}  // namespace lab
