#pragma once
// Setting one colour of a widget's own palette, the way every control of the
// layout takes its colours.

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace lab {

inline void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette p = widget.palette();
  p.setColor(role, color);
  widget.setPalette(p);
}

}  // namespace lab
