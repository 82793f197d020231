#pragma once
// A plain text field that holds at most a given number of characters
// (UTF-16 code units, as QLineEdit::maxLength counts): typing, pasting and
// dropping stop at the limit, and the field says so. A text set by the
// program is the caller's to keep within it.

#include <QPlainTextEdit>

namespace lab::journal {

class LimitedTextEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  LimitedTextEdit(int maxLength, QWidget* parent = nullptr);

  int MaxLength() const { return maxLength_; }
  int Length() const;

 signals:
  // Some of what was typed, pasted or dropped did not go in.
  void LimitReached();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  // How many characters may go in in place of the selection.
  int Room() const;

  int maxLength_;
};

}  // namespace lab::journal
