/*
 * Keeps the journal's rows in one vector and gives the view each cell's text, tip and title
 * through the journal's model functions. An edit, a deletion or a sort becomes a RowsCommand of
 * two closures; pushing it on the history runs the first at once, so the pushing methods leave
 * rows_ alone. Steps name rows by position, so a row added outside the history goes to the end,
 * where it shifts none of them. Changes of the rows finish with RowsChanged, after Qt's own model
 * signals, so that listeners read the finished rows.
 */
#include "journal/window/journal_table_model.h"

#include <QUndoStack>
#include <algorithm>
#include <utility>

#include "journal/model/journal_column.h"
#include "journal/model/journal_sentences.h"
#include "journal/model/row_order.h"
#include "journal/model/value_text.h"
#include "journal/window/rows_command.h"
#include "texts/journal_texts.h"

namespace lab::journal {

namespace {

// A plain cast with no range check: callers pass the column of a valid index or test the number
// first, as headerData and sort do.
JournalColumn ColumnAt(int column) { return static_cast<JournalColumn>(column); }

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// The runs of neighbouring positions, from the last: where each starts among
// the positions, its first and its last.
template <typename Run>
void ForEachRunFromTheLast(const std::vector<int>& ascending, Run run) {
  // Positions {1, 2, 5} give run(2, 5, 5) and then run(0, 1, 2). The input must be ascending and
  // without repeats, because a run is found by stepping back while the neighbour is exactly one
  // less.
  auto end = ascending.end();
  while (end != ascending.begin()) {
    auto first = end - 1;
    while (first != ascending.begin() && *(first - 1) == *first - 1) --first;
    run(static_cast<size_t>(first - ascending.begin()), *first, *(end - 1));
    end = first;
  }
}

// What a step is called after «Отменить» or «Повторить».
QString EditName(Quantity q) {
  switch (q) {
    case Quantity::Speed: return QStringLiteral("изменение Vo");
    case Quantity::Angle: return QStringLiteral("изменение α");
    case Quantity::Time: return QStringLiteral("изменение t");
    case Quantity::Range: return QStringLiteral("изменение L");
    case Quantity::Height: return QStringLiteral("изменение H");
  }
  // Reached only by a value that is none of the five quantities.
  return QStringLiteral("изменение");
}

}  // namespace

// The history is the model's child and is deleted with it, which matters because its steps capture
// the model's pointer.
JournalTableModel::JournalTableModel(QObject* parent)
    : QAbstractTableModel(parent), history_(new QUndoStack(this)) {}

void JournalTableModel::SetRows(std::vector<Measurement> rows) {
  // The old steps hold positions and values of the rows about to go; run on the new rows they
  // would change the wrong ones or index past the end.
  history_->clear();
  // The reset invalidates persistent indexes, so the window's FollowStep no longer finds the
  // stop's row and writes nothing into the new journal.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
  ShowSort(-1, Qt::AscendingOrder);
  emit RowsChanged();
}

void JournalTableModel::AppendRow(const Measurement& row) {
  // The end is the only place that leaves the positions in recorded steps true; the new row is not
  // sorted in, even when an order is shown.
  const int at = static_cast<int>(rows_.size());
  beginInsertRows({}, at, at);
  rows_.push_back(row);
  endInsertRows();
  emit RowsChanged();
}

void JournalTableModel::RemoveRowsAt(std::vector<int> positions) {
  // Sorting comes first because unique drops only neighbouring repeats, and the runs need
  // ascending positions. With five rows, {4, 1, 9, 1} becomes {1, 4}: the repeat goes, then 9 as
  // out of range.
  std::sort(positions.begin(), positions.end());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  positions.erase(std::remove_if(positions.begin(), positions.end(),
                                 [this](int at) { return at < 0 || at >= rowCount(); }),
                  positions.end());
  if (positions.empty()) return;
  std::vector<Measurement> removed;
  removed.reserve(positions.size());
  // The copies are taken before the push, which removes the rows at once; undo puts back these
  // copies.
  for (int at : positions) removed.push_back(rows_[static_cast<size_t>(at)]);
  const QString name =
      positions.size() == 1 ? QStringLiteral("удаление строки") : QStringLiteral("удаление строк");
  history_->push(new RowsCommand(
      name, [this, positions] { RemoveRuns(positions); },
      [this, positions, removed = std::move(removed)] { InsertRuns(positions, removed); }));
}

void JournalTableModel::RemoveRuns(const std::vector<int>& ascending) {
  // One removal per run of neighbouring rows, from the last run, so that the
  // runs still to remove stay where they were: the view and its header do
  // the work of a removal once per run, not once per row.
  ForEachRunFromTheLast(ascending, [this](size_t, int first, int last) {
    beginRemoveRows({}, first, last);
    // The end of an erased range is exclusive, hence last + 1: for the run 1 to 2 this erases from
    // position 1 up to, but not including, 3.
    rows_.erase(rows_.begin() + first, rows_.begin() + last + 1);
    endRemoveRows();
  });
  emit RowsChanged();
}

void JournalTableModel::InsertRuns(const std::vector<int>& ascending,
                                   const std::vector<Measurement>& rows) {
  // The positions are those of the rows put back: from the first run on,
  // each lands where it was.
  std::vector<std::pair<size_t, std::pair<int, int>>> runs;
  // The runs arrive last first and are gathered to be walked in reverse. For {1, 2, 5} the first
  // two saved rows go in at 1 and 2, and only then is 5 the old place of the third; starting with
  // 5 could point past the end of the shortened table.
  ForEachRunFromTheLast(ascending, [&](size_t from, int first, int last) {
    runs.push_back({from, {first, last}});
  });
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    const auto [from, span] = *run;
    const auto [first, last] = span;
    beginInsertRows({}, first, last);
    rows_.insert(rows_.begin() + first, rows.begin() + static_cast<std::ptrdiff_t>(from),
                 rows.begin() + static_cast<std::ptrdiff_t>(from) + (last - first + 1));
    endInsertRows();
  }
  emit RowsChanged();
}

// Kinds of column are told apart in order: deviations are refused, the moment is read as a word,
// and the rest are quantities. A valid index must belong to a present row, since the row number is
// not checked again here.
QString JournalTableModel::SetCellText(const QModelIndex& index, const QString& text) {
  if (!index.isValid() || IsDeviationColumn(ColumnAt(index.column())))
    return Text(std::string(texts::DeviationNotTyped));
  if (IsMomentColumn(ColumnAt(index.column()))) {
    const std::optional<StopMoment> moment = ReadMomentText(text.toStdString());
    if (!moment) return Text(std::string(texts::MomentNotAWord));
    SetMoment(index.row(), *moment);
    return {};
  }
  const Quantity q = ColumnQuantity(ColumnAt(index.column()));
  const ValueInput input = ReadValueText(q, text.toStdString());
  if (!input.accepted) return Text(input.message);
  const int row = index.row();
  // May be empty, and undo then puts the cell back to having no value.
  const std::optional<double> before = ValueOf(rows_[static_cast<size_t>(row)], q);
  Measurement changed = rows_[static_cast<size_t>(row)];
  SetValue(changed, q, input.value);
  // Typing the value the cell already has is accepted but leaves no step, so undo never appears to
  // do nothing.
  if (changed == rows_[static_cast<size_t>(row)]) return {};
  const std::optional<double> after = input.value;
  // The step keeps one row number, one quantity and its two values, not a copy of the row.
  history_->push(new RowsCommand(
      EditName(q), [this, row, q, after] { PutValue(row, q, after); },
      [this, row, q, before] { PutValue(row, q, before); }));
  return {};
}

void JournalTableModel::SetMoment(int row, StopMoment moment) {
  if (row < 0 || row >= rowCount()) return;
  // A row of an old file keeps the moment its values tell until one is set,
  // and an undo gives it back that state.
  const std::optional<StopMoment> before = rows_[static_cast<size_t>(row)].moment;
  // An empty moment equals no word, so choosing a word for such a row always makes a step.
  if (before == moment) return;
  history_->push(new RowsCommand(
      QStringLiteral("изменение момента"), [this, row, moment] { PutMoment(row, moment); },
      [this, row, before] { PutMoment(row, before); }));
}

void JournalTableModel::SetTimeAndMoment(int row, double timeS, StopMoment moment) {
  if (row < 0 || row >= rowCount()) return;
  Measurement& r = rows_[static_cast<size_t>(row)];
  // An exact repeat sends no signals, which spares the listeners a redraw and another recovery
  // copy.
  if (r.timeS == timeS && r.moment == moment) return;
  r.timeS = timeS;
  r.moment = moment;
  RowChanged(row);
}

void JournalTableModel::PutValue(int row, Quantity q, std::optional<double> value) {
  SetValue(rows_[static_cast<size_t>(row)], q, value);
  RowChanged(row);
}

void JournalTableModel::PutMoment(int row, std::optional<StopMoment> moment) {
  rows_[static_cast<size_t>(row)].moment = moment;
  RowChanged(row);
}

void JournalTableModel::RowChanged(int row) {
  // The signal spans the whole row because the deviations are worked out from its other values.
  emit dataChanged(index(row, 0), index(row, JournalColumnCount - 1));
  emit RowsChanged();
}

int JournalTableModel::rowCount(const QModelIndex& parent) const {
  // Only the invisible root has rows; a cell has no children, as Qt expects of a table.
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
    case Qt::EditRole: return Text(CellText(row, column));
    case Qt::TextAlignmentRole:
      return int((IsMomentColumn(column) ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    case Qt::AccessibleTextRole: return Text(SpokenCellText(row, column));
    case Qt::AccessibleDescriptionRole:
    case Qt::ToolTipRole: {
      const std::optional<std::string> tip = CellTip(row, column);
      // An empty variant tells the view that there is no tip, so none is shown.
      return tip ? QVariant(Text(*tip)) : QVariant();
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
  // The sentence explaining a refusal is lost here; a caller that wants to show it calls
  // SetCellText itself. An unchanged value counts as success.
  return SetCellText(index, value.toString()).isEmpty();
}

void JournalTableModel::sort(int column, Qt::SortOrder order) {
  // The view asks for column -1 when no heading has been clicked yet.
  if (column < 0 || column >= JournalColumnCount) return;
  // Each entry is the row's old position, listed by new position: {2, 0, 1} puts the old row 2
  // first.
  std::vector<size_t> sorted = SortedOrder(rows_, ColumnAt(column), order == Qt::AscendingOrder);
  bool moved = false;
  for (size_t i = 0; i < sorted.size() && !moved; ++i) moved = sorted[i] != i;
  if (!moved) {
    ShowSort(column, order);  // already in that order: nothing to undo
    return;
  }
  // The inverse order, for undo: {2, 0, 1} gives back = {1, 2, 0}, and applying one after the
  // other restores the rows.
  std::vector<size_t> back(sorted.size());
  for (size_t i = 0; i < sorted.size(); ++i) back[sorted[i]] = i;
  // Kept so that undo restores the heading's arrow together with the rows.
  const int columnBefore = sortColumn_;
  const Qt::SortOrder orderBefore = sortOrder_;
  history_->push(new RowsCommand(
      QStringLiteral("сортировку по %1").arg(Text(ColumnTitle(ColumnAt(column)))),
      [this, sorted = std::move(sorted), column, order] { Reorder(sorted, column, order); },
      [this, back = std::move(back), columnBefore, orderBefore] {
        Reorder(back, columnBefore, orderBefore);
      }));
}

void JournalTableModel::Reorder(const std::vector<size_t>& order, int column,
                                Qt::SortOrder direction) {
  // A layout change, not a reset: the view keeps its selection and current
  // cell on their rows, and so does every persistent index (the row that
  // single ticks after a stop follow).
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Maps old positions to new ones. With rows A B C D and the order {2, 0, 1}, the rows become C A
  // B D and newRow is {1, 2, 0, 3}; D came after the sort and keeps its place. The order must not
  // be longer than the rows.
  std::vector<int> newRow(rows_.size());
  for (size_t to = 0; to < order.size(); ++to) newRow[order[to]] = static_cast<int>(to);
  for (size_t at = order.size(); at < rows_.size(); ++at) newRow[at] = static_cast<int>(at);
  std::vector<Measurement> reordered;
  reordered.reserve(rows_.size());
  for (size_t at : order) reordered.push_back(rows_[at]);
  for (size_t at = order.size(); at < rows_.size(); ++at) reordered.push_back(rows_[at]);
  rows_ = std::move(reordered);
  // These indexes still carry the old row numbers, which newRow translates; the change must be
  // made before layoutChanged, when the view starts using them again.
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& i : before)
    after << index(newRow[static_cast<size_t>(i.row())], i.column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
  ShowSort(column, direction);
  emit RowsChanged();
}

void JournalTableModel::ShowSort(int column, Qt::SortOrder direction) {
  sortColumn_ = column;
  sortOrder_ = direction;
  emit SortShown(column, direction);
}

}  // namespace lab::journal
