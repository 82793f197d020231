#include "toolkit/scroll_bar.h"

#include <QMouseEvent>

#include "toolkit/application.h"

namespace lab {
namespace {
TScrollBar* pressedBar = nullptr;  // the bar that holds the mouse, if any
}

TScrollBar::TScrollBar(QWidget* parent) : TControl<QScrollBar>(parent) {
  setOrientation(Qt::Horizontal);
  setInvertedControls(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QScrollBar::valueChanged, this, [this] { ValueChanged(); });
}

TScrollBar::~TScrollBar() {
  if (pressedBar == this) pressedBar = nullptr;
}

bool TScrollBar::event(QEvent* e) {
  // Every change of value made while one of the bar's own events (mouse,
  // keyboard, wheel, or the auto-repeat timer of a held press) is being
  // handled is the user's.
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      pressedBar = this;
      break;
    case QEvent::MouseButtonRelease:
      if (pressedBar == this) pressedBar = nullptr;
      break;
    default:
      break;
  }
  ++userEventDepth_;
  const bool handled = QScrollBar::event(e);
  --userEventDepth_;
  return handled;
}

void TScrollBar::ValueChanged() {
  if (userEventDepth_ == 0 || !OnChange) return;
  // A handler that raises the error box runs a modal loop from inside this
  // event; changes made there from code must not count as the user's.
  const int depth = userEventDepth_;
  userEventDepth_ = 0;
  TApplication::Guard(OnChange);
  userEventDepth_ = depth;
}

void TScrollBar::CancelCapture() {
  TScrollBar* bar = pressedBar;
  if (!bar) return;
  pressedBar = nullptr;
  // Qt ends a drag or a held press on the button's release; the position is
  // unchanged by it, so no change event comes of it.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  bar->QScrollBar::event(&release);
}

}  // namespace lab
