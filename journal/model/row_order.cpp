#include "journal/model/row_order.h"

#include <algorithm>

namespace lab::journal {

void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending) {
  std::stable_sort(rows.begin(), rows.end(), [&](const Measurement& a, const Measurement& b) {
    const std::optional<double> x = ColumnValue(a, column);
    const std::optional<double> y = ColumnValue(b, column);
    if (!x || !y) return x.has_value() && !y.has_value();
    return ascending ? *x < *y : *y < *x;
  });
}

}  // namespace lab::journal
