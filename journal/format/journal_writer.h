#pragma once
// Writing the journal's file: the bytes the desktop program has always
// written for a journal, whichever front end writes them.

#include <optional>
#include <string>
#include <string_view>

#include "journal/format/json_writer.h"
#include "journal/model/journal.h"

namespace lab::journal {

// The file's bytes: indented JSON in UTF-8 (JsonWriter's layout), the keys
// in alphabetical order, numbers as JSON numbers that read back to the same
// doubles (JsonNumberText), null for a value not measured, a row's moment
// only where it has one. Texts are UTF-8, as a Journal holds them.
std::string JournalFileBytes(const Journal& journal);

// The same object as one value of a larger document, in the writer's layout.
void WriteJournalObject(JsonWriter& out, const Journal& journal);

// Why a journal cannot be saved under `fileName`: past its limits, the
// reader would refuse the file (SaveRefusal with CheckJournalLimits' words);
// empty when it can.
std::optional<std::string> SaveProblem(const Journal& journal, std::string_view fileName);

}  // namespace lab::journal
