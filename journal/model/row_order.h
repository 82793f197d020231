#pragma once
// Sorting the journal's rows by one column, as the table's headings do.

#include <cstddef>
#include <vector>

#include "journal/model/journal_column.h"
#include "journal/model/measurement.h"

namespace lab::journal {

// The order of the rows sorted by the column: the positions of the rows in
// their new order (the sorted rows are rows[order[0]], rows[order[1]], …).
// Stable: rows with equal values keep their order. Empty cells go last in
// both directions; the moment sorts by the course of the flight (in flight,
// at the top, at the landing). Each row's value is worked out once.
std::vector<std::size_t> SortedOrder(const std::vector<Measurement>& rows, JournalColumn column,
                                     bool ascending);

// The rows in that order.
void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending);

}  // namespace lab::journal
