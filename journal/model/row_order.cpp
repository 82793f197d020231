#include "journal/model/row_order.h"

#include <algorithm>
#include <numeric>

namespace lab::journal {

std::vector<size_t> SortedOrder(const std::vector<Measurement>& rows, JournalColumn column,
                                bool ascending) {
  const auto value = [column](const Measurement& row) {
    return IsMomentColumn(column) ? std::optional<double>(static_cast<double>(MomentOf(row)))
                                  : ColumnValue(row, column);
  };
  std::vector<size_t> order(rows.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const std::optional<double> x = value(rows[a]);
    const std::optional<double> y = value(rows[b]);
    if (!x || !y) return x.has_value() && !y.has_value();
    return ascending ? *x < *y : *y < *x;
  });
  return order;
}

void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending) {
  std::vector<Measurement> sorted;
  sorted.reserve(rows.size());
  for (const size_t i : SortedOrder(rows, column, ascending)) sorted.push_back(rows[i]);
  rows = std::move(sorted);
}

}  // namespace lab::journal
