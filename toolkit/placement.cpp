#include "toolkit/placement.h"

#include <algorithm>

namespace lab {

namespace {

// The start of a span of `length` that wants to start at `start`, inside the
// span [low, low + room): moved the least, or to `low` when it is too long.
int Fit(int start, int length, int low, int room) {
  if (length >= room) return low;
  return std::clamp(start, low, low + room - length);
}

}  // namespace

QPoint FramePosition(const QRect& frame, const QRect& available) {
  if (available.isEmpty()) return frame.topLeft();
  return {Fit(frame.x(), frame.width(), available.x(), available.width()),
          Fit(frame.y(), frame.height(), available.y(), available.height())};
}

}  // namespace lab
