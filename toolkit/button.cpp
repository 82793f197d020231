#include "toolkit/button.h"

#include <QKeyEvent>

#include "toolkit/accessibility.h"
#include "toolkit/application.h"

namespace lab {

TButton::TButton(QWidget* parent) : TControl<QPushButton>(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) TApplication::Guard(OnClick);
  });
}

void TButton::SetCaption(const QString& caption) {
  setText(caption);
  setAccessibleName(AccessibleName(caption));
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Enter presses the focused button as Space does: the window has no default
  // button, so Enter has no other job, and a pupil expects it to press.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      event->modifiers() == Qt::NoModifier) {
    event->accept();
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

}  // namespace lab
