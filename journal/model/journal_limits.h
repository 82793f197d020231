#pragma once
// The limits of a journal as a whole, far beyond what a pupil or a teacher
// writes and small enough that every journal within them saves into a file
// the program opens again (under the file size limit) and exports in a few
// seconds. A text's length counts UTF-16 code units, as the window's fields
// count characters: a character outside the Basic Multilingual Plane (an
// emoji) counts as two.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "journal/model/journal.h"

namespace lab::journal {

// Rows: the journals of a whole class put together fit many times over.
inline constexpr std::size_t MaxRows = 10'000;

// The pupil's texts.
enum class JournalText { Pupil, Class, Conclusions };
inline constexpr JournalText JournalTexts[] = {JournalText::Pupil, JournalText::Class,
                                               JournalText::Conclusions};

// The name and the class a few hundred characters each; the conclusions
// some seven printed pages.
constexpr std::size_t MaxLengthOf(JournalText text) {
  return text == JournalText::Conclusions ? 20'000 : 300;
}

const std::string& TextOf(const Journal& journal, JournalText text);
std::string& TextOf(Journal& journal, JournalText text);

// "10 000": a count with its thousands apart, as the messages write it.
std::string GroupedCount(std::size_t n);

// The length of a UTF-8 text in UTF-16 code units.
std::size_t TextLength(std::string_view utf8);

// "имя ученика длиннее 300 знаков (их 1000)" and the like (no full stop).
std::string TextTooLong(JournalText text, std::size_t length);
// "в журнале больше 10 000 строк (их 10 001)".
std::string TooManyRows(std::size_t rows);

// Empty when the journal is within the limits; otherwise the first of the
// sentences above that holds.
std::optional<std::string> CheckJournalLimits(const Journal& journal);

}  // namespace lab::journal
