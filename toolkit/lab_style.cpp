#include "toolkit/lab_style.h"

#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace lab {

LabStyle::LabStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

int LabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const {
  return QProxyStyle::pixelMetric(metric, option, widget);
}

int LabStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_ScrollBar_LeftClickAbsolutePosition:
      return false;
    case SH_ScrollBar_ContextMenu:
      return false;
    default:
      return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

QRect LabStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl subControl, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (control != CC_ScrollBar || !bar)
    return QProxyStyle::subControlRect(control, option, subControl, widget);

  const bool horizontal = bar->orientation == Qt::Horizontal;
  const QRect r = bar->rect;
  const int length = horizontal ? r.width() : r.height();
  const int thickness = horizontal ? r.height() : r.width();
  const int button = qMin(thickness, length / 2);
  const int grooveStart = button;
  const int grooveLength = qMax(0, length - 2 * button);
  const int thumb = qMin(thickness, grooveLength);
  const int travel = grooveLength - thumb;
  const int thumbStart =
      grooveStart + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                            travel, bar->upsideDown);

  auto span = [&](int start, int size) {
    return horizontal ? QRect(r.x() + start, r.y(), size, thickness)
                      : QRect(r.x(), r.y() + start, thickness, size);
  };
  QRect result;
  switch (subControl) {
    case SC_ScrollBarSubLine: result = span(0, button); break;
    case SC_ScrollBarAddLine: result = span(length - button, button); break;
    case SC_ScrollBarGroove: result = span(grooveStart, grooveLength); break;
    case SC_ScrollBarSlider: result = span(thumbStart, thumb); break;
    case SC_ScrollBarSubPage: result = span(grooveStart, thumbStart - grooveStart); break;
    case SC_ScrollBarAddPage:
      result = span(thumbStart + thumb, grooveStart + grooveLength - thumbStart - thumb);
      break;
    default: return QProxyStyle::subControlRect(control, option, subControl, widget);
  }
  return visualRect(bar->direction, r, result);
}

}  // namespace lab
