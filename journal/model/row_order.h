#pragma once
// Sorting the journal's rows by one column, as the table's headings do.

#include <cstddef>
#include <vector>

#include "journal/model/journal_column.h"
#include "journal/model/measurement.h"

namespace lab::journal {

// The order of the rows sorted by the column: the positions of the rows in
// their new order. Stable: rows with equal values keep their order. Empty
// cells go last in both directions. Each row's value is worked out once.
std::vector<std::size_t> SortedOrder(const std::vector<Measurement>& rows, JournalColumn column,
                                     bool ascending);

// The rows in that order.
void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending);

}  // namespace lab::journal
