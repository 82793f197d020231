#pragma once
// The journal's rows as the window's table shows them: the five values of a
// row, the moment it records and the deviations from the theory, in the
// columns of JournalColumn. The values are edited as text in the lab's number
// grammar with the locale's decimal separator; a text that is not a number of
// its column or lies outside the rows' limits is refused and the cell keeps
// its value. The moment is one of its three words.

#include <vector>

#include <QAbstractTableModel>
#include <QString>

#include "journal/model/measurement.h"

namespace lab::journal {

class JournalTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit JournalTableModel(QObject* parent = nullptr);

  const std::vector<Measurement>& Rows() const { return rows_; }
  void SetRows(std::vector<Measurement> rows);
  void AppendRow(const Measurement& row);
  // Removes the rows at these positions (any order, repeats allowed).
  void RemoveRowsAt(std::vector<int> positions);

  // Reads a typed text into a cell of a value column or the moment's. Returns
  // "" when the cell took it, otherwise the Russian sentence saying why it
  // was refused.
  QString SetCellText(const QModelIndex& index, const QString& text);
  void SetMoment(int row, StopMoment moment);
  // The time and moment of a row, as single ticks after «стоп» measure them.
  void SetTimeAndMoment(int row, double timeS, StopMoment moment);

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

 private:
  // A row changed in place: all its cells (a speed or angle moves every
  // deviation of the row, a moment which of them there are).
  void RowChanged(int row);

  std::vector<Measurement> rows_;
};

}  // namespace lab::journal
