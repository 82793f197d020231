#include "toolkit/screen_focus.h"

#include <algorithm>

#include <QEvent>
#include <QWidget>

namespace lab {

void ScreenFocus::AddScreen(QWidget* screen) {
  screens_.push_back(screen);
  screen->installEventFilter(this);
}

QWidget* ScreenFocus::TopScreen() const {
  // The window's children are kept in stacking order, later ones (and raised
  // ones) higher.
  const QObjectList& children = window_.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (child && !child->isHidden() &&
        std::find(screens_.begin(), screens_.end(), child) != screens_.end())
      return child;
  }
  return nullptr;
}

bool ScreenFocus::TakesTab(QWidget* widget) const {
  if (widget == nullptr || widget == &window_ || widget->window() != &window_) return false;
  if (!widget->isVisibleTo(&window_) || !widget->isEnabled()) return false;
  if (!(widget->focusPolicy() & Qt::TabFocus)) return false;
  QWidget* top = TopScreen();
  return top == nullptr || top->isAncestorOf(widget);
}

QWidget* ScreenFocus::NextTabStop(QWidget* from, bool next) const {
  QWidget* widget = from ? from : &window_;
  for (QWidget* start = widget;;) {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    if (widget == nullptr || widget == start) return nullptr;
    if (TakesTab(widget)) return widget;
  }
}

bool ScreenFocus::MoveFocus(bool next) {
  QWidget* target = NextTabStop(window_.focusWidget(), next);
  if (target == nullptr) return false;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void ScreenFocus::KeepFocusOnTopScreen(QWidget* preferred) {
  QWidget* focus = window_.focusWidget();
  if (TakesTab(focus)) return;
  QWidget* target = TakesTab(preferred) ? preferred : NextTabStop(focus, true);
  if (target)
    target->setFocus(Qt::OtherFocusReason);
  else if (focus)
    focus->clearFocus();
}

bool ScreenFocus::eventFilter(QObject* watched, QEvent* event) {
  auto* screen = static_cast<QWidget*>(watched);  // only screens are watched
  if (event->type() == QEvent::Show && TopScreen() == screen) {
    QWidget* focus = window_.focusWidget();
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage): Qt filters events of objects only
    if (focus && !screen->isAncestorOf(focus)) focusBeforeScreen_ = focus;
    KeepFocusOnTopScreen();
  } else if (event->type() == QEvent::Hide && screen->isHidden()) {
    // The screen is gone already: the control it took the focus from gets
    // it back, before Qt would hand it on to whatever follows in the chain.
    KeepFocusOnTopScreen(focusBeforeScreen_);
  }
  return false;
}

}  // namespace lab
