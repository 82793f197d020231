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
  if (positions.empty()) return;
  // From the last, so the positions still to remove stay where they were.
  for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
    if (*it < 0 || *it >= rowCount()) continue;
    beginRemoveRows({}, *it, *it);
    rows_.erase(rows_.begin() + *it);
    endRemoveRows();
  }
  emit RowsChanged();
}

QString JournalTableModel::SetCellText(const QModelIndex& index, const QString& text) {
  if (!index.isValid() || IsDeviationColumn(ColumnAt(index.column())))
    return QStringLiteral("Отклонение считается по теории, его нельзя ввести.");
  if (IsMomentColumn(ColumnAt(index.column()))) {
    const std::optional<StopMoment> moment = ReadMomentText(text.toStdString());
    if (!moment) return QStringLiteral("Момент — одно из: «падение», «верхняя точка», «в полёте».");
    SetMoment(index.row(), *moment);
    return {};
  }
  const Quantity q = ColumnQuantity(ColumnAt(index.column()));
  const ValueInput input = ReadValueText(q, text.toStdString());
  if (!input.accepted) return Text(input.message);
  Measurement& row = rows_[static_cast<size_t>(index.row())];
  const Measurement before = row;
  SetValue(row, q, input.value);
  if (row == before) return {};
  RowChanged(index.row());
  return {};
}

void JournalTableModel::SetMoment(int row, StopMoment moment) {
  if (row < 0 || row >= rowCount()) return;
  Measurement& r = rows_[static_cast<size_t>(row)];
  // A row of an old file keeps the moment its values tell until one is set.
  if (r.moment == moment) return;
  r.moment = moment;
  RowChanged(row);
}

void JournalTableModel::SetTimeAndMoment(int row, double timeS, StopMoment moment) {
  if (row < 0 || row >= rowCount()) return;
  Measurement& r = rows_[static_cast<size_t>(row)];
  if (r.timeS == timeS && r.moment == moment) return;
  r.timeS = timeS;
  r.moment = moment;
  RowChanged(row);
}

void JournalTableModel::RowChanged(int row) {
  emit dataChanged(index(row, 0), index(row, JournalColumnCount - 1));
  emit RowsChanged();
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
      if (IsMomentColumn(column)) return Text(MomentText(MomentOf(row)));
      const std::optional<double> value = ColumnValue(row, column);
      if (!value) return QString();
      return Text(IsDeviationColumn(column) ? DeviationText(*value) : ValueText(*value));
    }
    case Qt::TextAlignmentRole:
      return int((IsMomentColumn(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
      if (IsMomentColumn(column))
        return QStringLiteral(
            "Падение: отклонения по всему полёту; верхняя точка: время по "
            "подъёму и высота; в полёте: отклонений нет.");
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
  const std::vector<size_t> sortedOrder =
      SortedOrder(rows_, ColumnAt(column), order == Qt::AscendingOrder);
  std::vector<Measurement> sorted;
  sorted.reserve(rows_.size());
  for (const size_t i : sortedOrder) sorted.push_back(rows_[i]);
  if (sorted == rows_) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  std::vector<int> newRow(rows_.size());
  for (size_t to = 0; to < sortedOrder.size(); ++to) newRow[sortedOrder[to]] = static_cast<int>(to);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  for (const QModelIndex& i : before)
    after << index(newRow[static_cast<size_t>(i.row())], i.column());
  rows_ = std::move(sorted);
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  emit RowsChanged();
}

}  // namespace lab::journal
