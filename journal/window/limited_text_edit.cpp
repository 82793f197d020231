#include "journal/window/limited_text_edit.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace lab::journal {

LimitedTextEdit::LimitedTextEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), maxLength_(maxLength) {}

int LimitedTextEdit::Length() const {
  // The document counts the separator after its last paragraph too.
  return document()->characterCount() - 1;
}

int LimitedTextEdit::Room() const {
  const QTextCursor cursor = textCursor();
  return maxLength_ - Length() + (cursor.selectionEnd() - cursor.selectionStart());
}

void LimitedTextEdit::keyPressEvent(QKeyEvent* event) {
  // A key that types (a character, Enter's line break) needs room for it.
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const qsizetype typed = lineBreak ? 1 : event->text().size();
  const bool types = lineBreak || (typed > 0 && event->text().front().isPrint() &&
                                   !(event->modifiers() & Qt::ControlModifier));
  if (types && typed > Room()) {
    emit LimitReached();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void LimitedTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  if (event->commitString().size() > Room()) {
    emit LimitReached();
    event->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void LimitedTextEdit::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText() || source->text().size() <= Room()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  // What fits, and never half of a surrogate pair at the cut.
  qsizetype cut = std::max(0, Room());
  if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
  text.truncate(cut);
  QMimeData fitting;
  fitting.setText(text);
  QPlainTextEdit::insertFromMimeData(&fitting);
  emit LimitReached();
}

}  // namespace lab::journal
