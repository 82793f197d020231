#include "journal/window/value_delegate.h"

#include <QLineEdit>

#include "journal/model/journal_column.h"
#include "journal/window/journal_table_model.h"

namespace lab::journal {

QWidget* ValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (editor != nullptr) {
    editor->setAccessibleName(
        QStringLiteral("%1, строка %2")
            .arg(index.model()->headerData(index.column(), Qt::Horizontal).toString())
            .arg(index.row() + 1));
    const bool mayBeEmpty = MayBeEmpty(ColumnQuantity(static_cast<JournalColumn>(index.column())));
    editor->setAccessibleDescription(
        mayBeEmpty ? QStringLiteral("Введите число; пустое поле — не измерено")
                   : QStringLiteral("Введите число"));
  }
  return editor;
}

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
