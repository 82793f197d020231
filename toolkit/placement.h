#pragma once
// Where a window opens: at its layout's place on the screen, unless that puts
// part of it off the screen's available area (off the screen, or under the
// desktop's panels), in which case it moves as little as it must.

#include <QPoint>
#include <QRect>

namespace lab {

// The top-left corner for a window's frame (title bar and border included)
// that wants to stand as `frame` on a screen whose available area is
// `available`: the frame's own corner where the frame fits the area; else,
// along each axis on which it does not fit, moved the least distance that
// brings it inside. A frame wider (taller) than the area goes to the area's
// left (top) edge, so that its title bar stays on the screen. An empty area
// (no screen known) leaves the frame where it is.
QPoint FramePosition(const QRect& frame, const QRect& available);

}  // namespace lab
