#pragma once
// Reading the journal's file: every check a file may fail, in the order the
// desktop program has always made them (its size, blank, UTF-8, strict JSON,
// an object of the format and a version it reads, the keys, the texts, the
// rows), each refused with a Russian sentence that names the file and what
// is wrong.

#include <optional>
#include <string>
#include <string_view>

#include "journal/format/json_value.h"
#include "journal/model/journal.h"

namespace lab::journal {

// A journal, or why not: a whole sentence (OpenRefusal), empty when the
// journal was read.
struct JournalReading {
  std::optional<Journal> journal;
  std::string error;
};

// Whether a reading holds the journal to its limits on the texts' lengths
// and the number of rows (journal/model/journal_limits.h). A file always
// is; a journal that a front end hands over to be saved is not, so that
// saving refuses it in its own words (SaveRefusal).
enum class LimitsCheck { Held, Waived };

// Checks and reads a file's bytes; `fileName` is what the message calls it.
JournalReading ReadJournalBytes(std::string_view bytes, std::string_view fileName);

// Checks and reads an object of the file's form, as ReadJournalBytes does
// once the bytes are JSON.
JournalReading ReadJournalObject(const JsonValue& object, std::string_view fileName,
                                 LimitsCheck limits);

}  // namespace lab::journal
