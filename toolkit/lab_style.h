#pragma once
#include <QProxyStyle>

namespace lab {

// Fusion with the program's own tweaks: a scroll bar thumb of the standard
// (square) size whatever the page step, arrow buttons as wide as the bar is
// high, and a click in the track that pages instead of jumping. The focused
// control is marked with a dotted rectangle, as on the desktop the layout was
// made for: inside a button, round a field or a clickable label, inside a
// slider's thumb; Fusion's own coloured focus outline is left out. Like
// Fusion's, the mark shows once the keyboard has been used in the window.
class LabStyle : public QProxyStyle {
 public:
  LabStyle();
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
};

}  // namespace lab
