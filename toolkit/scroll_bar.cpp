#include "toolkit/scroll_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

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
    case QEvent::MouseButtonDblClick: pressedBar = this; break;
    case QEvent::MouseButtonRelease:
      if (pressedBar == this) pressedBar = nullptr;
      break;
    default: break;
  }
  ++userEventDepth_;
  const bool handled = TranslateKey(e) || QScrollBar::event(e);
  --userEventDepth_;
  return handled;
}

// The keys of a horizontal bar move it the way a scroll bar's keys do on the
// desktop the layout was made for: Up and Page Up towards the minimum, Down
// and Page Down towards the maximum (Qt's own mapping has the page keys the
// other way round). Left, Right, Home and End are Qt's already.
bool TScrollBar::TranslateKey(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  SliderAction action;
  switch (key->key()) {
    case Qt::Key_Up: action = SliderSingleStepSub; break;
    case Qt::Key_Down: action = SliderSingleStepAdd; break;
    case Qt::Key_PageUp: action = SliderPageStepSub; break;
    case Qt::Key_PageDown: action = SliderPageStepAdd; break;
    default: return false;
  }
  triggerAction(action);
  key->accept();
  return true;
}

void TScrollBar::wheelEvent(QWheelEvent* event) {
  // Qt would move by the desktop's "lines per notch" (3) times the small
  // step; a slider has the small step alone. Wheels that report parts of a
  // notch (120 eighths of a degree) move once the parts make a whole one;
  // a part left over is dropped when the wheel turns the other way.
  constexpr int Notch = 120;
  const QPoint angle = event->angleDelta();
  int eighths = angle.y() != 0 ? angle.y() : angle.x();
  if (event->inverted()) eighths = -eighths;
  if (eighths * wheelEighths_ < 0) wheelEighths_ = 0;  // turned the other way
  wheelEighths_ += eighths;
  for (; wheelEighths_ >= Notch; wheelEighths_ -= Notch) triggerAction(SliderSingleStepAdd);
  for (; wheelEighths_ <= -Notch; wheelEighths_ += Notch) triggerAction(SliderSingleStepSub);
  event->accept();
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
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  bar->QScrollBar::event(&release);
}

}  // namespace lab
