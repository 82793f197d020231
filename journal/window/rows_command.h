#pragma once
// One step of the journal's undo history: a change of the rows (an edited
// value, rows deleted, a new order), done and undone by the two functions
// the table's model gives it. QUndoStack runs `redo` when the step is
// pushed, so the change itself is made by pushing it.

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <utility>

namespace lab::journal {

class RowsCommand : public QUndoCommand {
 public:
  // `text` names the change after «Отменить» / «Повторить»: «удаление строк».
  RowsCommand(const QString& text, std::function<void()> redo, std::function<void()> undo)
      : QUndoCommand(text), redo_(std::move(redo)), undo_(std::move(undo)) {}

  void redo() override { redo_(); }
  void undo() override { undo_(); }

 private:
  std::function<void()> redo_;
  std::function<void()> undo_;
};

}  // namespace lab::journal
