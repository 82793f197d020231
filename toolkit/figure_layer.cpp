/*
 * Keeps a window's figures in one list, whose order is the painting order, and tests their boxes
 * for repaints and presses.
 */
#include "toolkit/figure_layer.h"

#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "toolkit/shape.h"

namespace lab {

// Defined here because unique_ptr can delete a TShape only where its full type is known.
FigureLayer::~FigureLayer() = default;

TShape* FigureLayer::Add(std::unique_ptr<TShape> figure) {
  figure->SetSurface(&surface_);
  // Only schedules the repaint, so the figure is already in the list when painting comes.
  surface_.update(figure->BoundsRect());
  figures_.push_back(std::move(figure));
  return figures_.back().get();
}

void FigureLayer::Paint(QPainter& painter, const QRegion& region) const {
  for (const auto& figure : figures_)
    if (region.intersects(figure->BoundsRect())) figure->Paint(painter);
}

bool FigureLayer::Covers(QPoint point) const {
  for (const auto& figure : figures_)
    if (figure->BoundsRect().contains(point)) return true;
  return false;
}

}  // namespace lab
