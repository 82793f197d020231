#include "journal/window/journal_table_model.h"

#include <algorithm>

#include "journal/model/journal_column.h"
#include "journal/model/row_order.h"
#include "journal/model/theory.h"
#include "journal/model/value_text.h"

namespace lab::journal {

namespace {

JournalColumn ColumnAt(int column) { return static_cast<JournalColumn>(column); }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The theory's value beside a measured one, for the cell's tool tip.
QString TheoryTip(const Measurement& row, Quantity q) {
  const Theory theory = TheoryOf(row.speed, row.angle);
  const char* name = q == Quantity::Time ? "t = " : q == Quantity::Range ? "L = " : "H = ";
  const char* unit = q == Quantity::Time ? " с" : " см";
  return QStringLiteral("По теории %1%2%3")
      .arg(QString::fromUtf8(name), Text(RoundedText(TheoryValue(theory, q), 3)),
           QString::fromUtf8(unit));
}

}  // namespace

JournalTableModel::JournalTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void JournalTableModel::SetRows(std::vector<Measurement> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  emit RowsChanged();
}

void JournalTableModel::AppendRow(const Measurement& row) {
  const int at = static_cast<int>(rows_.size());
  beginInsertRows({}, at, at);
  rows_.push_back(row);
  endInsertRows();
  emit RowsChanged();
}

void JournalTableModel::RemoveRowsAt(std::vector<int> positions) {
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  positions.erase(std::remove_if(positions.begin(), positions.end(),
                                 [this](int at) { return at < 0 || at >= rowCount(); }),
                  positions.end());
  if (positions.empty()) return;
  // One removal per run of neighbouring rows, from the last run, so that the
  // runs still to remove stay where they were: the view and its header do
  // the work of a removal once per run, not once per row.
  auto end = positions.end();
  while (end != positions.begin()) {
    auto first = end - 1;
    while (first != positions.begin() && *(first - 1) == *first - 1) --first;
    beginRemoveRows({}, *first, *(end - 1));
    rows_.erase(rows_.begin() + *first, rows_.begin() + *(end - 1) + 1);
    endRemoveRows();
    end = first;
  }
  emit RowsChanged();
}

QString JournalTableModel::SetCellText(const QModelIndex& index, const QString& text) {
  if (!index.isValid() || IsDeviationColumn(ColumnAt(index.column())))
    return QStringLiteral("Отклонение считается по теории, его нельзя ввести.");
  const Quantity q = ColumnQuantity(ColumnAt(index.column()));
  const ValueInput input = ReadValueText(q, text.toStdString());
  if (!input.accepted) return Text(input.message);
  Measurement& row = rows_[static_cast<size_t>(index.row())];
  const Measurement before = row;
  SetValue(row, q, input.value);
  if (row == before) return {};
  // A new speed or angle moves every deviation of the row.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), JournalColumnCount - 1));
  emit RowsChanged();
  return {};
}

int JournalTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int JournalTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : JournalColumnCount;
}

QVariant JournalTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Measurement& row = rows_[static_cast<size_t>(index.row())];
  const JournalColumn column = ColumnAt(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
      const std::optional<double> value = ColumnValue(row, column);
      if (!value) return QString();
      return Text(IsDeviationColumn(column) ? DeviationText(*value) : ValueText(*value));
    }
    case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
      const Quantity q = ColumnQuantity(column);
      if (q == Quantity::Speed || q == Quantity::Angle) return {};
      return TheoryTip(row, q);
    }
    default: return {};
  }
}

QVariant JournalTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // A heading's first click sorts from the lowest value, whatever the style.
  if (role == Qt::InitialSortOrderRole && orientation == Qt::Horizontal)
    return int(Qt::AscendingOrder);
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= JournalColumnCount) return {};
  return Text(ColumnTitle(ColumnAt(section)));
}

Qt::ItemFlags JournalTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (!IsDeviationColumn(ColumnAt(index.column()))) flags |= Qt::ItemIsEditable;
  return flags;
}

bool JournalTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole) return false;
  return SetCellText(index, value.toString()).isEmpty();
}

void JournalTableModel::sort(int column, Qt::SortOrder order) {
  // The view asks for column -1 when no heading has been clicked yet.
  if (column < 0 || column >= JournalColumnCount || rows_.size() < 2) return;
  std::vector<Measurement> sorted = rows_;
  SortRows(sorted, ColumnAt(column), order == Qt::AscendingOrder);
  if (sorted == rows_) return;
  beginResetModel();
  rows_ = std::move(sorted);
  endResetModel();
  emit RowsChanged();
}

}  // namespace lab::journal
