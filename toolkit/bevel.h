#pragma once
#include <QPainter>
#include <QRect>

namespace lab {

// A raised one-pixel bevel inside a rectangle: light on the top and left
// edges, shadow on the bottom and right ones.
void DrawRaisedBevel(QPainter& painter, const QRect& rect);

// An etched frame (a shadow line with a light line inside it), as a group
// box draws around its controls.
void DrawEtchedFrame(QPainter& painter, const QRect& rect);

}  // namespace lab
