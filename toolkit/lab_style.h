#pragma once
#include <QProxyStyle>

namespace lab {

// Fusion with the program's own tweaks: a scroll bar thumb of the standard
// (square) size whatever the page step, arrow buttons as wide as the bar is
// high, and a click in the track that pages instead of jumping.
class LabStyle : public QProxyStyle {
 public:
  LabStyle();
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                       SubControl subControl, const QWidget* widget) const override;
};

}  // namespace lab
