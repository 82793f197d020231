#include "toolkit/lab_style.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include "toolkit/colors.h"

namespace lab {

namespace {

bool ShowsFocus(const QStyleOption* option) {
  return option->state.testFlag(QStyle::State_HasFocus) &&
         option->state.testFlag(QStyle::State_KeyboardFocusChange);
}

// Every other pixel of the rectangle's edge, black, in a checkerboard from
// its top-left corner, so that the corners are set and the dots run on round
// them. One layout pixel per dot: on a scaled desktop the dots scale with
// everything else.
void DrawDottedRect(QPainter* painter, const QRect& r) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  auto dot = [&](int x, int y) {
    if ((x - r.left() + y - r.top()) % 2 == 0) painter->fillRect(QRect(x, y, 1, 1), clWindowText);
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    dot(x, r.top());
    if (r.bottom() != r.top()) dot(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    dot(r.left(), y);
    if (r.right() != r.left()) dot(r.right(), y);
  }
  painter->restore();
}

}  // namespace

LabStyle::LabStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void LabStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect:
      // Controls that ask for a focus frame (a field, a clickable label) get
      // the dots round the given rectangle.
      if (ShowsFocus(option)) DrawDottedRect(painter, option->rect);
      return;
    default: QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void LabStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (element != CE_PushButton || !button) {
    QProxyStyle::drawControl(element, option, painter, widget);
    return;
  }
  // A button's face and text stay as they are with the focus (no coloured
  // outline); the dots run two pixels inside its edge.
  QStyleOptionButton face = *button;
  face.state &= ~State_HasFocus;
  QProxyStyle::drawControl(element, &face, painter, widget);
  if (ShowsFocus(option)) DrawDottedRect(painter, option->rect.adjusted(2, 2, -2, -2));
}

void LabStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawComplexControl(control, option, painter, widget);
  if (control != CC_ScrollBar || !ShowsFocus(option)) return;
  // A slider: the dots inside its thumb, the part that the keys move.
  const QRect thumb = subControlRect(control, option, SC_ScrollBarSlider, widget);
  DrawDottedRect(painter, thumb.adjusted(2, 2, -2, -2));
}

int LabStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                        QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_ContextMenu: return false;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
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
      grooveStart + sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, travel,
                                            bar->upsideDown);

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
