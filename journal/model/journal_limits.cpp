/*
 * Measures a journal against its limits and words the refusal. CheckJournalLimits takes the texts
 * in the order of JournalTexts, then the rows, and stops at the first excess, so a caller gets one
 * sentence even when several limits are broken.
 */
#include "journal/model/journal_limits.h"

namespace lab::journal {

namespace {

const char* NameOf(JournalText text) {
  switch (text) {
    case JournalText::Pupil: return "имя ученика";
    case JournalText::Class: return "класс";
    case JournalText::Conclusions: return "выводы";
  }
  return "";
}

}  // namespace

std::string GroupedCount(std::size_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so the positions still to come are not shifted by a space already put
  // in: 1234567 becomes "1234 567", then "1 234 567".
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, " ");
  return digits;
}

const std::string& TextOf(const Journal& journal, JournalText text) {
  switch (text) {
    case JournalText::Pupil: return journal.pupil;
    case JournalText::Class: return journal.className;
    case JournalText::Conclusions: break;
  }
  return journal.conclusions;
}

// Gives a reference into the journal itself: assigning to it changes the journal, and it is valid
// only as long as the journal lives.
std::string& TextOf(Journal& journal, JournalText text) {
  switch (text) {
    case JournalText::Pupil: return journal.pupil;
    case JournalText::Class: return journal.className;
    case JournalText::Conclusions: break;
  }
  return journal.conclusions;
}

std::size_t TextLength(std::string_view utf8) {
  // Every byte but a continuation byte starts a code point; one of four
  // bytes (beyond U+FFFF) is two UTF-16 units.
  std::size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // The two tests add up: a two-byte Cyrillic letter counts 1, a four-byte emoji 1 for its lead
    // byte here and 1 more below.
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

std::string TextTooLong(JournalText text, std::size_t length) {
  return std::string(NameOf(text)) + " длиннее " + GroupedCount(MaxLengthOf(text)) +
         " знаков (их " + GroupedCount(length) + ")";
}

std::string TooManyRows(std::size_t rows) {
  return "в журнале больше " + GroupedCount(MaxRows) + " строк (их " + GroupedCount(rows) + ")";
}

std::optional<std::string> CheckJournalLimits(const Journal& journal) {
  for (JournalText text : JournalTexts) {
    const std::size_t length = TextLength(TextOf(journal, text));
    // The limit itself is allowed: a name of 300 units passes, one of 301 does not.
    if (length > MaxLengthOf(text)) return TextTooLong(text, length);
  }
  if (journal.rows.size() > MaxRows) return TooManyRows(journal.rows.size());
  return std::nullopt;
}

}  // namespace lab::journal
