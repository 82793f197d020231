#pragma once
// What makes a click on a control that is not a button: the left button
// pressed and then released inside the control, as a push button counts it.

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace lab {

class ClickTracker {
 public:
  void Press(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
  }
  // True when this release completes a click on `widget`.
  bool Release(QMouseEvent* event, const QWidget& widget) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       widget.rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    return click;
  }

  // The keys that click a focused control: Enter, Return or Space, without
  // modifiers (the keypad's Enter counts).
  static bool IsClickKey(const QKeyEvent* event) {
    const int key = event->key();
    return !(event->modifiers() & ~Qt::KeypadModifier) &&
           (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space);
  }

 private:
  bool pressed_ = false;
};

}  // namespace lab
