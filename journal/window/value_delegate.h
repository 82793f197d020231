#pragma once
// Edits a cell of the journal's table: the pupil types a number; a text the
// cell refuses leaves the old value in place and brings up a box with the
// reason, in Russian, once the editor has closed. The moment is picked from
// its three words.

#include <QStyledItemDelegate>

namespace lab::journal {

class ValueDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The editor is named for a screen reader by its column and row:
  // «L, см, строка 3», «Момент, строка 3».
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;

 signals:
  // A typed text was refused; `message` says why.
  void ValueRefused(const QString& message) const;
};

}  // namespace lab::journal
