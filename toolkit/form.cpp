#include "toolkit/form.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include "toolkit/application.h"
#include "toolkit/colors.h"
#include "toolkit/palette.h"
#include "toolkit/placement.h"
#include "toolkit/shape.h"

namespace lab {

TForm::TForm() {
  setAutoFillBackground(true);
  SetPaletteColor(*this, QPalette::Window, clBtnFace);
}

TForm::~TForm() = default;

void TForm::PlaceFrameAt(QPoint wanted) {
  wantedFrameCorner_ = wanted;
  placementWaitsForFrame_ = true;
  PlaceFrame();
}

void TForm::PlaceFrame() {
  // The screen the wanted corner lies on, else the one Qt gives the window.
  QScreen* screen = QGuiApplication::screenAt(wantedFrameCorner_);
  if (screen == nullptr) screen = this->screen();
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const QPoint corner = FramePosition(QRect(wantedFrameCorner_, frameGeometry().size()), available);
  // A window's position is its frame's top-left corner.
  if (corner != frameGeometry().topLeft()) move(corner);
}

void TForm::PlaceAgainOnceTheFrameIsKnown() {
  // The window system tells the frame once the window is on the screen: at
  // once on some platforms, after the window manager has framed it on X11.
  if (!placementWaitsForFrame_ || frameGeometry().size() == size()) return;
  placementWaitsForFrame_ = false;
  PlaceFrame();
}

void TForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  PlaceAgainOnceTheFrameIsKnown();
}

void TForm::ShowCreatedControls() {
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && control->isHidden() && !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
      control->show();
  }
}

void TForm::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (PaintBelowFigures) PaintBelowFigures(painter, event->region());
  figures_.Paint(painter, event->region());
}

void TForm::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const QPoint at = event->position().toPoint();
  if (figures_.Covers(at)) return;  // the figure takes the press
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

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  PlaceAgainOnceTheFrameIsKnown();
  // Before Qt gives the focus to the first control of the window, which may
  // lie under the title screen.
  screens_.KeepFocusOnTopScreen();
}

bool TForm::focusNextPrevChild(bool next) { return screens_.MoveFocus(next); }

}  // namespace lab
