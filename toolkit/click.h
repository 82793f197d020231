#pragma once
// What makes a click on a control that is not a button: the left button
// pressed and then released inside the control, as a push button counts it.

#include <QMouseEvent>
#include <QPalette>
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

 private:
  bool pressed_ = false;
};

// Sets one colour of a widget's own palette.
inline void SetPaletteColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
  QPalette p = widget.palette();
  p.setColor(role, color);
  widget.setPalette(p);
}

}  // namespace lab
