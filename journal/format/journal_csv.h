#pragma once
// The journal's table for a spreadsheet: CSV in UTF-8 that follows the
// locale, as a spreadsheet of that locale reads it.

#include <string>
#include <string_view>

#include "journal/model/journal.h"

namespace lab::journal {

// A UTF-8 byte order mark, a header row, then one line per row and nothing
// else; lines end with CR LF. The columns are the table's (values, the
// moment and the deviations), then the pupil's name and class, so that the
// files of a class can be put together. The cells as csv_cells.h writes
// them with the locale's decimal separator `decimal`; an empty cell stays
// empty.
std::string JournalCsvBytes(const Journal& journal, std::string_view decimal);

}  // namespace lab::journal
