#include "toolkit/dot_trace.h"

#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace lab {

QRect DotTrace::LargestSurface() const {
  // The window never shows more than the desktop holds, however it is
  // maximised or resized: all its screens side by side.
  const QScreen* screen = surface_.screen();
  const QSize desktop = screen != nullptr ? screen->virtualSize() : QSize();
  return QRect(QPoint(0, 0), desktop.expandedTo(surface_.size()));
}

void DotTrace::AddDot(QPoint centre) {
  if (!dots_.empty() && dots_.back() == centre) return;
  // In the window's coordinates, not just the part shown now: a window
  // maximised later shows the path where the ball flew outside it.
  if (!LargestSurface().intersects(DotBox(centre))) return;
  dots_.push_back(centre);
  Repaint(DotBox(centre));
}

void DotTrace::AddMarker(QPoint centre) {
  markers_.push_back(centre);
  Repaint(MarkerBox(centre));
}

void DotTrace::Clear() {
  if (dots_.empty() && markers_.empty()) return;
  Repaint(Bounds());
  dots_.clear();
  markers_.clear();
}

void DotTrace::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  const QRect bounds = Bounds();
  if (!bounds.isEmpty()) surface_.update(bounds);
}

void DotTrace::Repaint(const QRect& box) {
  if (shown_ && !box.isEmpty()) surface_.update(box);
}

QRect DotTrace::Bounds() const {
  QRect bounds;
  for (const QPoint& dot : dots_) bounds |= DotBox(dot);
  for (const QPoint& marker : markers_) bounds |= MarkerBox(marker);
  return bounds;
}

void DotTrace::Paint(QPainter& painter, const QRegion& region) const {
  if (!shown_) return;
  const QRect area = region.boundingRect();
  for (const QPoint& dot : dots_) {
    const QRect box = DotBox(dot);
    if (area.intersects(box) && region.intersects(box)) painter.fillRect(box, DotColor);
  }
  for (const QPoint& marker : markers_) {
    if (!region.intersects(MarkerBox(marker))) continue;
    painter.fillRect(QRect(marker.x() - 4, marker.y(), 9, 1), MarkerColor);
    painter.fillRect(QRect(marker.x(), marker.y() - 4, 1, 9), MarkerColor);
  }
}

}  // namespace lab
