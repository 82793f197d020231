/*
 * Writes a journal as a JSON object, alone or inside a larger document. The writer is given the
 * keys in the order they are to appear, so the order of the calls is the file's order, and a new
 * key has to be put in its alphabetical place by hand. Writing checks no limits; SaveProblem does
 * that as a separate call.
 */
#include "journal/format/journal_writer.h"

#include "journal/format/journal_format.h"
#include "journal/format/journal_keys.h"
#include "journal/model/journal_limits.h"

namespace lab::journal {

namespace {

// The key is written for an empty value too, because the reader refuses a row that lacks one of
// its five keys.
void WriteValue(JsonWriter& out, std::string_view key, std::optional<double> value) {
  out.Key(key);
  if (value)
    out.Number(*value);
  else
    out.Null();
}

void WriteRow(JsonWriter& out, const Measurement& row) {
  out.BeginObject();
  WriteValue(out, "angle", row.angle);
  WriteValue(out, "height_cm", row.heightCm);
  // Left out when empty, as the reader does not accept null for a moment.
  if (row.moment) {
    out.Key(MomentKey);
    out.Text(MomentName(*row.moment));
  }
  WriteValue(out, "range_cm", row.rangeCm);
  WriteValue(out, "speed", row.speed);
  WriteValue(out, "time_s", row.timeS);
  out.EndObject();
}

}  // namespace

std::string JournalFileBytes(const Journal& journal) {
  JsonWriter out(JsonWriter::Layout::Indented);
  WriteJournalObject(out, journal);
  return out.Take();
}

void WriteJournalObject(JsonWriter& out, const Journal& journal) {
  out.BeginObject();
  out.Key("class");
  out.Text(journal.className);
  out.Key("conclusions");
  out.Text(journal.conclusions);
  out.Key("format");
  out.Text(JournalFormat);
  out.Key("pupil");
  out.Text(journal.pupil);
  out.Key("rows");
  out.BeginList();
  for (const Measurement& row : journal.rows) WriteRow(out, row);
  out.EndList();
  out.Key("version");
  // The current version is written for each journal, whether or not its rows have moments.
  out.Number(JournalVersion);
  out.EndObject();
}

std::optional<std::string> SaveProblem(const Journal& journal, std::string_view fileName) {
  if (const std::optional<std::string> problem = CheckJournalLimits(journal))
    return SaveRefusal(fileName, *problem);
  return std::nullopt;
}

}  // namespace lab::journal
