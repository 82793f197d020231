#include "toolkit/form.h"

#include <QApplication>
#include <QChildEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/shape.h"

namespace lab {

TForm::TForm() {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, clBtnFace);
  setPalette(p);
}

TForm::~TForm() = default;

void TForm::ShowCreatedControls() {
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && control->isHidden() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
      control->show();
  }
}

void TForm::AddFigure(TShape* figure) { figures_.emplace_back(figure); }

void TForm::FigureMoved(TShape* figure) {
  if (moved_.empty())
    QMetaObject::invokeMethod(this, &TForm::InvalidateMovedFigures, Qt::QueuedConnection);
  moved_.push_back(figure);
}

void TForm::InvalidateMovedFigures() {
  for (TShape* figure : moved_) figure->InvalidateMove();
  moved_.clear();
}

void TForm::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  for (const auto& figure : figures_)
    if (event->region().intersects(figure->BoundsRect())) figure->Paint(painter);
}

void TForm::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = event->position().toPoint();
  for (const auto& figure : figures_)
    if (figure->BoundsRect().contains(at)) return;  // the figure takes the press
  if (!OnMouseDown) return;
  TMouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; break;
    case Qt::RightButton: button = TMouseButton::mbRight; break;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; break;
    default: return;
  }
  const Qt::KeyboardModifiers m = event->modifiers();
  const TShiftState shift{m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier),
                          m.testFlag(Qt::AltModifier)};
  TApplication::Guard([&] { OnMouseDown(button, shift, at.x(), at.y()); });
}

QWidget* TForm::TopScreen() const {
  const QObjectList& kids = children();  // in creation order: later ones stack higher
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    if (child && !child->isHidden() && child->geometry().contains(rect())) return child;
  }
  return nullptr;
}

bool TForm::TakesTab(QWidget* widget) const {
  if (widget == nullptr || widget == this || widget->window() != this) return false;
  if (!widget->isVisibleTo(this) || !widget->isEnabled()) return false;
  if (!(widget->focusPolicy() & Qt::TabFocus)) return false;
  QWidget* top = TopScreen();
  return top == nullptr || top->isAncestorOf(widget);
}

QWidget* TForm::NextTabStop(QWidget* from, bool next) const {
  QWidget* widget = from ? from : const_cast<TForm*>(this);
  for (QWidget* start = widget;;) {
    widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
    if (widget == nullptr || widget == start) return nullptr;
    if (TakesTab(widget)) return widget;
  }
}

bool TForm::focusNextPrevChild(bool next) {
  QWidget* target = NextTabStop(focusWidget(), next);
  if (target == nullptr) return false;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

// The focus on a control that the pupil can see and reach: where it is, or
// else `preferred`, or else the next control after it, or none when the top
// screen has no control at all.
void TForm::KeepFocusOnTopScreen(QWidget* preferred) {
  QWidget* focus = focusWidget();
  if (TakesTab(focus)) return;
  QWidget* target = TakesTab(preferred) ? preferred : NextTabStop(focus, true);
  if (target)
    target->setFocus(Qt::OtherFocusReason);
  else if (focus)
    focus->clearFocus();
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Before Qt gives the focus to the first control of the window, which may
  // lie under the title screen.
  KeepFocusOnTopScreen();
}

void TForm::childEvent(QChildEvent* event) {
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
  QWidget::childEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  auto* child = qobject_cast<QWidget*>(watched);
  if (child && child->parentWidget() == this && child->geometry().contains(rect())) {
    if (event->type() == QEvent::Show && TopScreen() == child) {
      QWidget* focus = focusWidget();
      if (focus && !child->isAncestorOf(focus)) focusBeforeScreen_ = focus;
      KeepFocusOnTopScreen();
    } else if (event->type() == QEvent::Hide && child->isHidden()) {
      // The screen is gone already: the control it took the focus from gets
      // it back, before Qt would hand it on to whatever follows in the chain.
      KeepFocusOnTopScreen(focusBeforeScreen_);
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace lab
