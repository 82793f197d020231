// The UTF-8 pieces of the journal's files: the check of a file's bytes, a
// message's quote cut to whole characters, a sentence put in a row's
// message.

#include <gtest/gtest.h>

#include <string>

#include "journal/format/utf8_text.h"

namespace lab::journal {
namespace {

struct BytesCase {
  const char* name;
  std::string bytes;
  bool utf8;
};

void PrintTo(const BytesCase& c, std::ostream* out) { *out << c.name; }

class Utf8Check : public ::testing::TestWithParam<BytesCase> {};

TEST_P(Utf8Check, TakesWhatADecoderTakes) { EXPECT_EQ(IsUtf8(GetParam().bytes), GetParam().utf8); }

INSTANTIATE_TEST_SUITE_P(
    Bytes, Utf8Check,
    ::testing::Values(BytesCase{"Ascii", "abc", true}, BytesCase{"Cyrillic", "Пётр", true},
                      BytesCase{"Emoji", "\xF0\x9F\x98\x80", true},
                      BytesCase{"LastCharacter", "\xF4\x8F\xBF\xBF", true},
                      BytesCase{"Noncharacter", "\xEF\xBF\xBE", true},
                      BytesCase{"PastTheLastCharacter", "\xF4\x90\x80\x80", false},
                      BytesCase{"Surrogate", "\xED\xA0\x80", false},
                      BytesCase{"OverlongSlash", "\xC0\xAF", false},
                      BytesCase{"OverlongThreeBytes", "\xE0\x80\xAF", false},
                      BytesCase{"LoneContinuation", "a\x80", false},
                      BytesCase{"LeadBeforeALetter",
                                "\xD0"
                                "a",
                                false},
                      BytesCase{"LeadF8", "\xF8\x88\x80\x80\x80", false},
                      // Cut short by the end: a decoder waits for the rest.
                      BytesCase{"CutAtTheEnd", "a\xD0", true},
                      BytesCase{"CutAfterTwoOfFour", "a\xF0\x9F", true},
                      BytesCase{"CutAfterAContinuationThatIsNone",
                                "a\xF0"
                                "a",
                                false},
                      BytesCase{"CutOverlongStillWaits", "a\xE0\x80", true},
                      BytesCase{"C0AtTheEndStartsNothing", "a\xC0", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf16Prefix, CutsToWholeCharacters) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  EXPECT_EQ(Utf16Prefix("поле", 2), "по");
  EXPECT_EQ(Utf16Prefix("ab" + emoji + "c", 4), "ab" + emoji);
  EXPECT_EQ(Utf16Prefix("ab" + emoji + "c", 3), "ab");  // not half of the pair
  EXPECT_EQ(Utf16Prefix("abc", 40), "abc");
}

TEST(LowerFirstLetter, LowersTheSentencesFirstLetter) {
  EXPECT_EQ(LowerFirstLetter("Скорость Vo"), "скорость Vo");
  EXPECT_EQ(LowerFirstLetter("Угол α"), "угол α");
  EXPECT_EQ(LowerFirstLetter("Ёлка"), "ёлка");
  EXPECT_EQ(LowerFirstLetter("Пётр"), "пётр");  // П: the last of А–П
  EXPECT_EQ(LowerFirstLetter("Рост"), "рост");  // Р: the first of Р–Я
  EXPECT_EQ(LowerFirstLetter("Яма"), "яма");
  EXPECT_EQ(LowerFirstLetter("Vo"), "vo");
  EXPECT_EQ(LowerFirstLetter("уже"), "уже");
  EXPECT_EQ(LowerFirstLetter("«Б»"), "«Б»");
  EXPECT_EQ(LowerFirstLetter(""), "");
}

}  // namespace
}  // namespace lab::journal
