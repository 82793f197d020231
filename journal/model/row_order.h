#pragma once
// Sorting the journal's rows by one column, as the table's headings do.

#include <vector>

#include "journal/model/journal_column.h"
#include "journal/model/measurement.h"

namespace lab::journal {

// Stable: rows with equal values keep their order. Empty cells go last in
// both directions; the moment sorts by the course of the flight (in flight,
// at the top, at the landing).
void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending);

// The same order as positions: the sorted rows are rows[order[0]],
// rows[order[1]], …
std::vector<size_t> SortedOrder(const std::vector<Measurement>& rows, JournalColumn column,
                                bool ascending);

}  // namespace lab::journal
