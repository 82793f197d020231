/*
 * Gives a table cell its editor, fills it from the model and writes the result back. The column
 * decides the kind: a combo box for a moment, the base class's editor for the rest. No state is
 * kept between the calls, so the later steps tell the two apart by the editor's type. A
 * JournalTableModel is written through its own setters, and a refused text comes back as a message
 * that goes out as a signal.
 */
#include "journal/window/value_delegate.h"

#include <QComboBox>
#include <QLineEdit>

#include "journal/model/journal_column.h"
#include "journal/window/journal_table_model.h"

namespace lab::journal {

namespace {

// The order shown in the box, not the enum's: Landing is entry 0 here but has the value 2.
constexpr StopMoment Moments[] = {StopMoment::Landing, StopMoment::Top, StopMoment::InFlight};

bool IsMoment(const QModelIndex& index) {
  return IsMomentColumn(static_cast<JournalColumn>(index.column()));
}

// «L, см, строка 3»: the column's heading and the row's number.
QString EditorName(const QModelIndex& index) {
  return QStringLiteral("%1, строка %2")
      .arg(index.model()->headerData(index.column(), Qt::Horizontal).toString())
      .arg(index.row() + 1);
}

}  // namespace

QWidget* ValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
  if (IsMoment(index)) {
    auto* box = new QComboBox(parent);
    // Each entry carries its enum value as data, so setModelData needs neither the word nor the
    // position.
    for (const StopMoment m : Moments)
      box->addItem(QString::fromStdString(MomentText(m)), static_cast<int>(m));
    box->setAccessibleName(EditorName(index));
    box->setAccessibleDescription(
        QStringLiteral("Выберите момент полёта, который записан в строке"));
    return box;
  }
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  // The base class may give no editor, and then there is nothing to name.
  if (editor != nullptr) {
    editor->setAccessibleName(EditorName(index));
    // This only words the hint; SetCellText decides whether a text is accepted.
    const bool mayBeEmpty = MayBeEmpty(ColumnQuantity(static_cast<JournalColumn>(index.column())));
    editor->setAccessibleDescription(
        mayBeEmpty ? QStringLiteral("Введите число; пустое поле — не измерено")
                   : QStringLiteral("Введите число"));
  }
  return editor;
}

void ValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* box = qobject_cast<QComboBox*>(editor);
  if (box == nullptr) {
    QStyledItemDelegate::setEditorData(editor, index);
    return;
  }
  // Finds the entry by its word, so the model's edit text must match MomentText exactly.
  box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
}

void ValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
  auto* journal = qobject_cast<JournalTableModel*>(model);
  if (auto* box = qobject_cast<QComboBox*>(editor); box != nullptr && journal != nullptr) {
    journal->SetMoment(index.row(), static_cast<StopMoment>(box->currentData().toInt()));
    return;
  }
  auto* field = qobject_cast<QLineEdit*>(editor);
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
