/*
 * Turns a file's bytes, or an object already parsed, into a Journal or one sentence of refusal.
 * The bytes pass the cheap checks and the JSON reader and then join the path of a parsed object:
 * format, version, keys, texts, rows. Each step relies on the ones before it, above all on the
 * check of the keys, after which fields are looked up without a test for null. The first problem
 * ends the reading, and no partly filled journal is returned.
 */
#include "journal/format/journal_reader.h"

#include <algorithm>
#include <array>
#include <limits>

#include "journal/format/journal_format.h"
#include "journal/format/journal_keys.h"
#include "journal/format/json_reader.h"
#include "journal/format/utf8_text.h"
#include "journal/model/journal_limits.h"
#include "journal/model/value_limits.h"

namespace lab::journal {

namespace {

std::string Quote(std::string_view text) { return "«" + std::string(text) + "»"; }

JournalReading Refused(std::string_view fileName, std::string_view why) {
  return {std::nullopt, OpenRefusal(fileName, why)};
}

// Keys that must be there, each once, and nothing else (but a row's moment
// where `momentToo`); empty when they are.
// Linear in the members: an unknown key ends the look at once, and a known
// one seen twice is the first repeat.
template <std::size_t N>
std::string KeysProblem(const JsonValue& object, const std::array<std::string_view, N>& keys,
                        bool momentToo, const std::string& where) {
  // Slots 0 to N-1 stand for `keys` and slot N for the moment; N + 1 marks an unknown key and has
  // no slot. For a row N is 5, so "moment" gets 5 and a stranger 6.
  std::array<bool, N + 1> seen{};
  for (const JsonMember& member : object.members) {
    const auto known = std::find(keys.begin(), keys.end(), member.key);
    const std::size_t k = known != keys.end()                    ? std::size_t(known - keys.begin())
                          : momentToo && member.key == MomentKey ? N
                                                                 : N + 1;
    // This has to come before seen[k], which N + 1 would overrun.
    if (k > N) return where + "лишнее поле " + Quote(Utf16Prefix(member.key, 40));
    if (seen[k]) return where + "поле " + Quote(member.key) + " повторяется";
    seen[k] = true;
  }
  // Slot N is not looked at, since a row may leave its moment out.
  for (std::size_t k = 0; k < N; ++k)
    if (!seen[k]) return where + "нет поля " + Quote(keys[k]);
  return {};
}

std::string RowPlace(std::size_t index) { return "в строке " + std::to_string(index + 1) + " "; }

// "Скорость Vo должна быть ..." goes on "в строке 2 скорость Vo ...".
std::string InRow(std::size_t index, std::string_view sentence) {
  return RowPlace(index) + LowerFirstLetter(sentence);
}

// A number of a row that no double holds: one beyond the largest double is
// out of every quantity's limits, which the quantity's own sentence says;
// one closer to 0 than any double cannot be read as the file writes it.
std::string OutOfRange(const JsonValue& field, Quantity q, std::string_view key,
                       std::size_t index) {
  // Infinity stands in for the number that could not be held, with the sign taken from the
  // literal: -1e400 is checked as minus infinity and gets the sentence for a value out of limits.
  if (field.huge) {
    const double infinity = std::numeric_limits<double>::infinity();
    const bool negative = field.text.front() == '-';
    return InRow(index, CheckValue(q, negative ? -infinity : infinity).value_or(""));
  }
  return RowPlace(index) + "в поле " + Quote(key) + " число " +
         std::string(Utf16Prefix(field.text, 40)) + " ближе к нулю, чем программа может прочесть";
}

// Reads one row of a file of `version`, or says what is wrong with it.
std::optional<Measurement> ReadRow(const JsonValue& value, std::size_t index, int version,
                                   std::string& problem) {
  if (value.kind != JsonValue::Kind::Object) {
    problem = "строка " + std::to_string(index + 1) + " — не объект JSON";
    return std::nullopt;
  }
  // In a version 1 file the moment is not looked up, so a row that has one is refused for an extra
  // field.
  const JsonValue* moment = version >= 2 ? value.Find(MomentKey) : nullptr;
  problem = KeysProblem(value, RowKeys, moment != nullptr, RowPlace(index));
  if (!problem.empty()) return std::nullopt;
  Measurement row;
  if (moment != nullptr) {
    // Anything but one of the three words leaves row.moment empty, a JSON null too, and the row is
    // refused. A row without a moment has to omit the key.
    if (moment->IsText()) row.moment = MomentOfName(moment->text);
    if (!row.moment) {
      problem =
          RowPlace(index) + "поле «moment» должно быть \"landing\", \"top\" или \"in_flight\"";
      return std::nullopt;
    }
  }
  for (std::size_t k = 0; k < RowKeys.size(); ++k) {
    // KeysProblem has found each of RowKeys in the row, so Find has a member to return here.
    const JsonValue& field = *value.Find(RowKeys[k]);
    const Quantity q = RowQuantities[k];
    // The value stays unset in the row. A null for a quantity that may not be empty falls through
    // to the refusal below.
    if (field.kind == JsonValue::Kind::Null && MayBeEmpty(q)) continue;
    if (!field.IsNumber()) {
      problem = RowPlace(index) + "поле " + Quote(RowKeys[k]) + " должно быть числом" +
                (MayBeEmpty(q) ? " или null" : "");
      return std::nullopt;
    }
    // This comes before CheckValue because the JSON reader leaves 0 in `number` for such a
    // literal, and 0 would be judged instead of what the file says.
    if (field.outOfRange) {
      problem = OutOfRange(field, q, RowKeys[k], index);
      return std::nullopt;
    }
    if (auto outOfRange = CheckValue(q, field.number)) {
      problem = InRow(index, *outOfRange);
      return std::nullopt;
    }
    SetValue(row, q, field.number);
  }
  return row;
}

// A text of the pupil's within its limit, or what is wrong with it.
std::string ReadText(const JsonValue& object, JournalText which, LimitsCheck limits,
                     Journal& journal) {
  // TextKeys is indexed by the value of JournalText, so the order of the two must agree.
  const std::string_view key = TextKeys[static_cast<std::size_t>(which)];
  const JsonValue& value = *object.Find(key);
  if (!value.IsText()) return "поле " + Quote(key) + " должно быть текстом";
  const std::size_t length = TextLength(value.text);
  // With the limits waived an overlong text is still taken in whole; SaveProblem can then refuse
  // it in the words for saving.
  if (limits == LimitsCheck::Held && length > MaxLengthOf(which))
    return "в поле " + Quote(key) + " " + TextTooLong(which, length);
  TextOf(journal, which) = value.text;
  return {};
}

bool IsBlank(std::string_view bytes) {
  // The spaces of ASCII, as the desktop has always trimmed a file.
  return bytes.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

JournalReading ReadJournalBytes(std::string_view bytes, std::string_view fileName) {
  // The size comes first, so that an oversized input is not scanned by the checks below.
  if (bytes.size() > static_cast<std::size_t>(MaxJournalFileBytes))
    return Refused(fileName, FileTooLarge);
  if (IsBlank(bytes)) return Refused(fileName, "файл пуст");
  // The JSON reader copies bytes from 0x80 up without checking them, so bad UTF-8 has to be
  // stopped before it.
  if (!IsUtf8(bytes))
    return Refused(fileName, "в файле есть байты, которые не являются текстом UTF-8");
  const JsonReadResult read = ReadJson(bytes);
  if (!read.value) return Refused(fileName, read.problem);
  return ReadJournalObject(*read.value, fileName, LimitsCheck::Held);
}

JournalReading ReadJournalObject(const JsonValue& object, std::string_view fileName,
                                 LimitsCheck limits) {
  if (object.kind != JsonValue::Kind::Object)
    return Refused(fileName, "в файле не объект JSON журнала");

  // Asked before the keys are checked, so that some other JSON file is told it is no journal
  // instead of being blamed for a missing field.
  const JsonValue* format = object.Find("format");
  if (format == nullptr || !format->IsText() || format->text != JournalFormat)
    return Refused(fileName, std::string("это не файл журнала лабораторной работы (нет "
                                         "\"format\": \"") +
                                 JournalFormat + "\")");
  const JsonValue* version = object.Find("version");
  // The version is compared as a number: 2 and 2.0 both pass, 1.5 and 3 do not. The cast to int
  // further down is therefore exact.
  if (version == nullptr || !version->IsNumber() || version->outOfRange ||
      !(version->number == 1 || version->number == JournalVersion)) {
    const std::string which = version != nullptr && version->IsNumber()
                                  ? "версии " + std::string(Utf16Prefix(version->text, 40))
                                  : "без номера версии";
    return Refused(fileName, "файл журнала " + which + ", а эта программа читает версии 1–" +
                                 std::to_string(JournalVersion));
  }
  const int versionNumber = static_cast<int>(version->number);
  // From here on every key of JournalKeys is known to be there once, which ReadText and the look
  // for "rows" depend on.
  if (std::string problem = KeysProblem(object, JournalKeys, false, {}); !problem.empty())
    return Refused(fileName, problem);

  Journal journal;
  for (JournalText which : JournalTexts)
    if (std::string problem = ReadText(object, which, limits, journal); !problem.empty())
      return Refused(fileName, problem);

  const JsonValue& rows = *object.Find("rows");
  if (rows.kind != JsonValue::Kind::List)
    return Refused(fileName, "поле «rows» должно быть списком");
  // Checked before memory is reserved and before any row is read.
  if (limits == LimitsCheck::Held && rows.items.size() > MaxRows)
    return Refused(fileName, TooManyRows(rows.items.size()));
  journal.rows.reserve(rows.items.size());
  // One bad row refuses the whole file; the index counts from 0, the message from 1.
  for (std::size_t i = 0; i < rows.items.size(); ++i) {
    std::string problem;
    const std::optional<Measurement> row = ReadRow(rows.items[i], i, versionNumber, problem);
    if (!row) return Refused(fileName, problem);
    journal.rows.push_back(*row);
  }
  return {std::move(journal), {}};
}

}  // namespace lab::journal
