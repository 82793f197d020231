#include "journal/window/value_delegate.h"

#include <QLineEdit>

#include "journal/window/journal_table_model.h"

namespace lab::journal {

void ValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  auto* field = qobject_cast<QLineEdit*>(editor);
  auto* journal = qobject_cast<JournalTableModel*>(model);
  if (field == nullptr || journal == nullptr) {
    QStyledItemDelegate::setModelData(editor, model, index);
    return;
  }
  const QString message = journal->SetCellText(index, field->text());
  // The box waits for the editor to close: a modal box up while the editor
  // still has the focus would commit the same text a second time.
  if (!message.isEmpty()) emit ValueRefused(message);
}

}  // namespace lab::journal
