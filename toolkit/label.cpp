/*
 * Shows plain text and turns a mouse click, Enter or Space into the same OnClick call, run through
 * TApplication::Guard. Changes to the text, font or auto-size flag pass through FitToText, which
 * resizes the label only while auto-sizing is on. The focus policy doubles as the switch for
 * keyboard use: without one, keys go straight to QLabel.
 */
#include "toolkit/label.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/application.h"
#include "toolkit/focus_mark.h"
#include "toolkit/palette.h"

namespace lab {

TLabel::TLabel(QWidget* parent) : TControl<QLabel>(parent) {
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // FitToText adds no room for margins or indent, so both must stay zero or the text would be cut
  // off.
  setMargin(0);
  setIndent(0);
  setContentsMargins(0, 0, 0, 0);
  setAutoFillBackground(true);
  SetColor(clBtnFace);
  SetFontColor(clWindowText);
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  FitToText();
}

void TLabel::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  FitToText();
}

void TLabel::SetWordWrap(bool wrap) { setWordWrap(wrap); }

void TLabel::SetTransparent(bool transparent) {
  setAutoFillBackground(!transparent);
  update();
}

void TLabel::SetColor(const TColor& color) { SetPaletteColor(*this, QPalette::Window, color); }

void TLabel::SetFontColor(const TColor& color) {
  SetPaletteColor(*this, QPalette::WindowText, color);
}

void TLabel::SetLayoutFont(const QFont& font) {
  setFont(font);
  FitToText();
}

// An auto-sized label is as wide as its longest line and as high as its
// lines; its top-left corner stays where the layout put it.
void TLabel::FitToText() {
  // With auto-sizing off the current bounds stay. Empty text still splits into one empty line,
  // giving width 0 and the height of one line.
  if (!autoSize_) return;
  const QFontMetrics metrics(font());
  const QStringList lines = text().split('\n');
  int width = 0;
  for (const QString& line : lines) width = qMax(width, metrics.horizontalAdvance(line));
  resize(width, metrics.height() * static_cast<int>(lines.size()));
}

void TLabel::mousePressEvent(QMouseEvent* event) { click_.Press(event); }

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  // Release comes first in the condition, so the tracker sees the release even when OnClick is
  // unset.
  if (click_.Release(event, *this) && OnClick) TApplication::Guard(OnClick);
}

void TLabel::SetTabStop(bool tabStop) { setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus); }

void TLabel::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is masked out because keypad keys carry it; Shift, Ctrl or Alt still sends the
  // key to QLabel.
  if (focusPolicy() == Qt::NoFocus || (event->modifiers() & ~Qt::KeypadModifier)) {
    QLabel::keyPressEvent(event);
    return;
  }
  if (ClickTracker::IsClickKey(event)) {
    event->accept();
    if (OnClick) TApplication::Guard(OnClick);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right: {
      event->accept();
      // The labels beside this one that take the focus, in their order.
      QList<TLabel*> row;
      for (QObject* sibling : parent()->children()) {
        auto* label = dynamic_cast<TLabel*>(sibling);
        if (label && label->focusPolicy() != Qt::NoFocus && label->isVisibleTo(parentWidget()))
          row.append(label);
      }
      const bool forward = event->key() == Qt::Key_Down || event->key() == Qt::Key_Right;
      const qsizetype at = row.indexOf(this) + (forward ? 1 : -1);
      // There is no wrap-around: in a row of three, Right on the last gives 3 and the focus stays
      // put.
      if (at >= 0 && at < row.size()) row[at]->setFocus(Qt::OtherFocusReason);
      return;
    }
    default: QLabel::keyPressEvent(event);
  }
}

void TLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusMark(*this, painter, rect());
}

}  // namespace lab
