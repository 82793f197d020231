#pragma once
// The class view as a table for a spreadsheet: one line per pupil's file,
// by the same rules as the journal's own CSV (UTF-8 with a byte order mark,
// CR LF, the locale's separators, quoting, no formulas from the pupils'
// texts).

#include <string>
#include <string_view>
#include <vector>

#include "journal/model/journal.h"
#include "journal/model/pupil_summary.h"

namespace lab::journal {

// One pupil's file as the table lists it.
struct ClassCsvLine {
  std::string fileName;                   // the file's name, without its folder
  const Journal* journal = nullptr;       // null when the file could not be read
  std::string error;                      // why not: a sentence naming the file
  std::string classKey;                   // the class as the class view spells it
  const PupilSummary* summary = nullptr;  // with a journal
};

// A header line, then a line per file in the order given: the file's name,
// the pupil's name and class, the number of rows, the steps covered, the
// mean deviations of t, L and H beside the model's own for the same rows,
// the rows far from the model's; a file that could not be read has its name
// and, in the last column, the reason. `decimal` is the locale's decimal
// separator.
std::string ClassCsvBytes(const std::vector<ClassCsvLine>& lines, std::string_view decimal);

}  // namespace lab::journal
