#include "journal/model/row_order.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace lab::journal {

namespace {

// The key a row sorts by: the column's number, or for the moment its place
// in the course of the flight (StopMoment's order).
std::optional<double> SortKey(const Measurement& row, JournalColumn column) {
  if (IsMomentColumn(column)) return static_cast<double>(MomentOf(row));
  return ColumnValue(row, column);
}

}  // namespace

std::vector<std::size_t> SortedOrder(const std::vector<Measurement>& rows, JournalColumn column,
                                     bool ascending) {
  // A deviation costs the theory's sines: once per row, not per comparison.
  std::vector<std::optional<double>> values;
  values.reserve(rows.size());
  for (const Measurement& row : rows) values.push_back(SortKey(row, column));
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const std::optional<double>& x = values[a];
    const std::optional<double>& y = values[b];
    if (!x || !y) return x.has_value() && !y.has_value();
    return ascending ? *x < *y : *y < *x;
  });
  return order;
}

void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending) {
  std::vector<Measurement> sorted;
  sorted.reserve(rows.size());
  for (std::size_t at : SortedOrder(rows, column, ascending)) sorted.push_back(rows[at]);
  rows = std::move(sorted);
}

}  // namespace lab::journal
