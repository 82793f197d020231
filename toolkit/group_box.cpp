#include "toolkit/group_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/bevel.h"
#include "toolkit/colors.h"

namespace lab {

// Without a caption the frame still starts half a text line down, where the
// caption's middle would be.
constexpr int FrameTop = 6;

TGroupBox::TGroupBox(QWidget* parent) : TControl<QWidget>(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), clBtnFace);
  DrawEtchedFrame(painter, rect().adjusted(0, FrameTop, 0, 0));
}

void TGroupBox::mousePressEvent(QMouseEvent* event) { event->accept(); }

}  // namespace lab
