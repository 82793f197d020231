#pragma once
// The properties every control of the layout has, in the layout's terms,
// over a Qt widget: Left/Top/Width/Height relative to the parent, Visible as
// the control's own flag (not whether an ancestor hides it).

#include <QWidget>

namespace lab {

template <class Widget>
class TControl : public Widget {
 public:
  explicit TControl(QWidget* parent) : Widget(parent) {
    // A press on a control belongs to that control: it never falls through
    // to the window underneath (which would move the vertical ruler).
    this->setAttribute(Qt::WA_NoMousePropagation);
  }

  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }
  void SetLeft(int left) { this->move(left, this->y()); }
  void SetTop(int top) { this->move(this->x(), top); }
  void SetBounds(int left, int top, int width, int height) {
    this->setGeometry(left, top, width, height);
  }
  bool Visible() const { return !this->isHidden(); }
  void SetVisible(bool visible) { this->setVisible(visible); }
};

}  // namespace lab
