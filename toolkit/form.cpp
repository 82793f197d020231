#include "toolkit/form.h"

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

}  // namespace lab
