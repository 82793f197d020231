#pragma once
// Sorting the journal's rows by one column, as the table's headings do.

#include <vector>

#include "journal/model/journal_column.h"
#include "journal/model/measurement.h"

namespace lab::journal {

// Stable: rows with equal values keep their order. Empty cells go last in
// both directions.
void SortRows(std::vector<Measurement>& rows, JournalColumn column, bool ascending);

}  // namespace lab::journal
