#include "toolkit/panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/bevel.h"
#include "toolkit/focus_mark.h"

namespace lab {

TPanel::TPanel(QWidget* parent) : TControl<QWidget>(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(AccessibleName(caption));  // a screen reader reads what the panel shows
  update();
}

void TPanel::SetColor(const TColor& color) {
  color_ = color;
  update();
}

void TPanel::SetFontColor(const TColor& color) {
  fontColor_ = color;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  DrawRaisedBevel(painter, rect());
  if (!caption_.isEmpty()) {
    painter.setFont(font());
    painter.setPen(fontColor_);
    painter.drawText(rect(), Qt::AlignCenter, caption_);
  }
  if (hasFocus()) DrawFocusMark(*this, painter, rect().adjusted(2, 2, -2, -2));
}

void TPanel::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(event, *this) && OnClick) TApplication::Guard(OnClick);
}

void TPanel::keyPressEvent(QKeyEvent* event) {
  if (focusPolicy() != Qt::NoFocus && ClickTracker::IsClickKey(event)) {
    event->accept();
    if (OnClick) TApplication::Guard(OnClick);
    return;
  }
  TControl<QWidget>::keyPressEvent(event);
}

}  // namespace lab
