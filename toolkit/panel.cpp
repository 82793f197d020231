#include "toolkit/panel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/accessibility.h"
#include "toolkit/application.h"
#include "toolkit/bevel.h"
#include "toolkit/focus_mark.h"

namespace lab {

namespace {

// A child laid over all the other children of a panel that draws nothing but
// the panel's focus mark, while the panel has the focus. Presses go through
// it; the panel's and its window's resizes reach it, since the part of the
// panel in view changes with them.
class FocusMarkLayer : public QWidget {
 public:
  explicit FocusMarkLayer(TPanel& panel) : QWidget(&panel), panel_(panel) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(panel.rect());
    panel.installEventFilter(this);
    if (panel.window() != &panel) panel.window()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize) {
      if (watched == &panel_) setGeometry(panel_.rect());
      update();
    }
    return false;
  }
  void paintEvent(QPaintEvent*) override {
    if (!panel_.hasFocus()) return;
    QRect shown = panel_.rect();
    if (QWidget* window = panel_.window(); window != &panel_)
      shown &= QRect(panel_.mapFrom(window, QPoint(0, 0)), window->size());
    QPainter painter(this);
    DrawFocusMark(panel_, painter, shown.adjusted(2, 2, -2, -2));
  }

 private:
  TPanel& panel_;
};

}  // namespace

TPanel::TPanel(QWidget* parent) : TControl<QWidget>(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::SetCaption(const QString& caption) {
  caption_ = caption;
  setAccessibleName(AccessibleName(caption));  // a screen reader reads what the panel shows
  update();
}

void TPanel::SetColor(const TColor& color) {
  color_ = color;
  update();
}

void TPanel::SetFontColor(const TColor& color) {
  fontColor_ = color;
  update();
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  DrawRaisedBevel(painter, rect());
  if (!caption_.isEmpty()) {
    painter.setFont(font());
    painter.setPen(fontColor_);
    painter.drawText(rect(), Qt::AlignCenter, caption_);
  }
  if (hasFocus() && focusMarkLayer_ == nullptr)
    DrawFocusMark(*this, painter, rect().adjusted(2, 2, -2, -2));
}

void TPanel::ShowFocusMarkOverChildren() {
  if (focusMarkLayer_ == nullptr) focusMarkLayer_ = new FocusMarkLayer(*this);
  focusMarkLayer_->raise();
  focusMarkLayer_->show();
}

void TPanel::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (click_.Release(event, *this) && OnClick) TApplication::Guard(OnClick);
}

void TPanel::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown && focusPolicy() != Qt::NoFocus) {
    bool taken = false;
    TApplication::Guard([&] { taken = OnKeyDown(*event); });
    if (taken) {
      event->accept();
      return;
    }
  }
  if (focusPolicy() != Qt::NoFocus && ClickTracker::IsClickKey(event)) {
    event->accept();
    if (OnClick) TApplication::Guard(OnClick);
    return;
  }
  TControl<QWidget>::keyPressEvent(event);
}

}  // namespace lab
