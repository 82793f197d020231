#pragma once
// The journal's rows as the window's table shows them: the five values of a
// row, the moment it records and the deviations from the theory, in the
// columns of JournalColumn. The values are edited as text in the lab's number
// grammar with the locale's decimal separator; a text that is not a number of
// its column or lies outside the rows' limits is refused and the cell keeps
// its value. The moment is one of its three words.
// Every change the pupil makes (a value, a moment, rows deleted, a new order)
// is a step of the undo history; what the lab writes (a stop's new row, the
// time and moment of single ticks after it) is not, and a new journal starts
// the history again. A new order moves the rows as a layout change, so
// persistent indexes follow their rows.

#include <cstddef>
#include <optional>
#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "journal/model/measurement.h"
#include "journal/model/quantity.h"

class QUndoStack;

namespace lab::journal {

class JournalTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit JournalTableModel(QObject* parent = nullptr);

  const std::vector<Measurement>& Rows() const { return rows_; }
  void SetRows(std::vector<Measurement> rows);
  void AppendRow(const Measurement& row);
  // Removes the rows at these positions (any order, repeats allowed): one
  // step, however many rows.
  void RemoveRowsAt(std::vector<int> positions);

  // Reads a typed text into a cell of a value column or the moment's. Returns
  // "" when the cell took it, otherwise the Russian sentence saying why it
  // was refused.
  QString SetCellText(const QModelIndex& index, const QString& text);
  void SetMoment(int row, StopMoment moment);
  // The time and moment of a row, as single ticks after «стоп» measure them.
  void SetTimeAndMoment(int row, double timeS, StopMoment moment);

  // The steps the pupil can undo and redo.
  QUndoStack* History() const { return history_; }
  // The order the rows were last put in (column -1: none since the journal
  // was shown), for the heading's arrow and the sort menu.
  int SortColumn() const { return sortColumn_; }
  Qt::SortOrder SortDirection() const { return sortOrder_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  // Reorders the rows themselves, so the order is also the file's; a
  // persistent index follows its row.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

 signals:
  // Any change of the rows: a value, a row added or removed, a new order.
  void RowsChanged();
  // The order shown changed (a sort, its undo or redo, a new journal).
  void SortShown(int column, Qt::SortOrder order);

 private:
  // The changes themselves, as the history's steps make and unmake them.
  void PutValue(int row, Quantity q, std::optional<double> value);
  void PutMoment(int row, std::optional<StopMoment> moment);
  void RemoveRuns(const std::vector<int>& ascending);
  void InsertRuns(const std::vector<int>& ascending, const std::vector<Measurement>& rows);
  // The first order.size() rows put in that order (rows a stop added since
  // stay last); the order shown becomes column, direction.
  void Reorder(const std::vector<std::size_t>& order, int column, Qt::SortOrder direction);
  void ShowSort(int column, Qt::SortOrder direction);
  // A row changed in place: all its cells (a speed or angle moves every
  // deviation of the row, a moment which of them there are).
  void RowChanged(int row);

  std::vector<Measurement> rows_;
  QUndoStack* history_;
  int sortColumn_ = -1;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

}  // namespace lab::journal
