#pragma once
// The focus mark of our own controls (fields, clickable labels, panels used
// as buttons): the style's dotted rectangle, drawn after the control itself.

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace lab {

inline void DrawFocusMark(QWidget& widget, QPainter& painter, const QRect& rect) {
  QStyleOptionFocusRect frame;
  frame.initFrom(&widget);
  frame.rect = rect;
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, &widget);
}

}  // namespace lab
