// Typed values with either decimal separator, and the texts of numbers.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "journal/model/value_text.h"
#include "model/number_text.h"
#include "tests/support/case_name.h"

namespace lab::journal {
namespace {

// Checks how typed text becomes a value or is refused with a reason, and how numbers are written
// back as text, with a comma and with a point. The decimal separator is state shared by the whole
// program, so a table test sets the one its case needs before it calls the code. The fixtures put
// the point back after each test, or a comma left by one case would change the outcome of the
// next. The reading and writing suites inherit this from one base, while the suite for an
// explicitly given separator has its own teardown.
class ValueTextTest : public ::testing::Test {
 protected:
  void TearDown() override { lab::SetDecimalSeparator("."); }
};

// An accepted text with no value is a cleared cell, which differs from a refusal. The message is
// compared only for refused texts, so accepted rows leave it empty.
struct InputCase {
  const char* separator;
  Quantity q;
  const char* text;
  bool accepted;
  std::optional<double> value;
  const char* message;  // a part of the message of a refused text
};

// Being in the unnamed namespace, it does not clash with the function of the same name in
// rows_test.cpp when both are linked into one program.
std::string QuantityName(Quantity q) {
  switch (q) {
    case Quantity::Speed: return "Speed";
    case Quantity::Angle: return "Angle";
    case Quantity::Time: return "Time";
    case Quantity::Range: return "Range";
    case Quantity::Height: return "Height";
  }
  return "Unknown";
}

// Shows the separator as well, since the same text can be accepted with one and refused with the
// other.
void PrintTo(const InputCase& c, std::ostream* os) {
  *os << QuantityName(c.q) << " '" << lab_test::CaseName(c.text) << "' with '" << c.separator
      << "'";
}

// Range and Height may be cleared, Speed and Time may not. A text with the wrong separator is
// answered with its corrected spelling only where that gives a number: "19.5" yields «19,5», but
// "1.2.3" gets a general example. A number too large for a double is refused with a message naming
// the quantity.
std::vector<InputCase> InputCases() {
  // clang-format off
  const InputCase cases[] = {
      {",", Quantity::Range, "19,5", true, 19.5, ""},
      {".", Quantity::Range, " 19.5 ", true, 19.5, ""},
      {",", Quantity::Height, "-2,5e1", true, -25.0, ""},
      // The minus sign as the journal shows it, typed back or kept in an edit.
      {",", Quantity::Height, "\u22122,5", true, -2.5, ""},
      {",", Quantity::Range, "1e\u22121", true, 0.1, ""},
      {",", Quantity::Angle, "\u221290", true, -90.0, ""},
      {",", Quantity::Range, "\u2212\u22121", false, std::nullopt, "«\u2212\u22121» — не число"},
      {",", Quantity::Range, "", true, std::nullopt, ""},       // cleared
      {",", Quantity::Height, "   ", true, std::nullopt, ""},
      {",", Quantity::Speed, "", false, std::nullopt, "нельзя оставить пустым"},
      {",", Quantity::Time, " ", false, std::nullopt, "нельзя оставить пустым"},
      // The other separator: refused, with the text as it should be typed.
      {",", Quantity::Range, "19.5", false, std::nullopt, "отделяйте запятой: «19,5»"},
      {".", Quantity::Range, "19,5", false, std::nullopt, "отделяйте точкой: «19.5»"},
      {",", Quantity::Range, "1.2.3", false, std::nullopt, "например 19,5"},
      {",", Quantity::Range, "abc", false, std::nullopt, "«abc» — не число"},
      {",", Quantity::Range, "19,5 см", false, std::nullopt, "не число"},
      {",", Quantity::Speed, "0", false, std::nullopt, "больше 0"},
      {",", Quantity::Speed, "1000,5", false, std::nullopt, "не больше 1000"},
      {",", Quantity::Angle, "-91", false, std::nullopt, "от \u221290 до 90"},
      {",", Quantity::Range, "-1000001", false, std::nullopt, "от \u22121000000 до 1000000 см"},
      {",", Quantity::Range, "1e400", false, std::nullopt, "Дальность"},  // beyond double
      {",", Quantity::Time, "-0,02", false, std::nullopt, "Время"},
  };
  // clang-format on
  return {std::begin(cases), std::end(cases)};
}

// The parameter comes through WithParamInterface because ValueTextTest already derives from Test;
// TestWithParam would add a second Test base.
class ValueTextInput : public ValueTextTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(ValueTextInput, IsReadOrRefusedWithAReason) {
  const InputCase& c = GetParam();
  // ReadValueText takes no separator argument and goes by the program's, so this has to come
  // first.
  lab::SetDecimalSeparator(c.separator);
  const ValueInput input = ReadValueText(c.q, c.text);
  EXPECT_EQ(input.accepted, c.accepted) << input.message;
  EXPECT_EQ(input.value, c.value);
  if (c.accepted) {
    EXPECT_TRUE(input.message.empty());
  } else {
    // Only a part is looked for, so the wording around it may change without breaking the case.
    EXPECT_NE(input.message.find(c.message), std::string::npos) << input.message;
  }
}

INSTANTIATE_TEST_SUITE_P(Typed, ValueTextInput, ::testing::ValuesIn(InputCases()),
                         [](const auto& info) {
                           // The separator belongs in the name because "19,5" is tried for Range
                           // under both, and the two cases would otherwise share one name.
                           return QuantityName(info.param.q) +
                                  (*info.param.separator == ',' ? "_Comma_" : "_Point_") +
                                  lab_test::CaseName(info.param.text);
                         });

TEST_F(ValueTextTest, QuotesAtMostFortyCharactersOfALongText) {
  std::string text;
  // This makes 60 characters in 90 bytes. A cut after 40 bytes would take 13 pairs and then half
  // of a letter, so a count of bytes instead of characters shows up here.
  for (int i = 0; i < 30; ++i) text += "щ1";  // two-byte letters: cut between characters
  const std::string message = ReadValueText(Quantity::Range, text).message;
  std::string first40;
  for (int i = 0; i < 20; ++i) first40 += "щ1";
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // message begins with the quoted text. The ellipsis must come straight after the 40th character.
  EXPECT_EQ(message.rfind("«" + first40 + "…»", 0), 0u) << message;
}

// One value goes through all four formatters, so a row shows side by side how they differ in
// decimals and sign.
struct TextCase {
  const char* name;
  const char* separator;
  double value;
  const char* shown;      // ValueText(value)
  const char* rounded;    // RoundedText(value, 3)
  const char* tenths;     // TenthsText(value)
  const char* deviation;  // DeviationText(value)
};

// GoogleTest prints a parameter through this operator when the type has no PrintTo.
std::ostream& operator<<(std::ostream& out, const TextCase& c) { return out << c.name; }

class NumberTextTest : public ValueTextTest, public ::testing::WithParamInterface<TextCase> {};

// clang-format off
const TextCase TextCases[] = {
    {"Fraction",          ",", 0.67882, "0,67882", "0,679", "0,7",  "+0,7"},
    {"HalfAwayFromZero",  ".", 4.75,    "4.75",    "4.75",  "4.8",  "+4.8"},
    {"NegativeHalf",      ",", -0.25,   "\u22120,25", "\u22120,25", "\u22120,3", "\u22120,3"},
    {"RoundsToZero",      ",", -0.04,   "\u22120,04", "\u22120,04", "0,0", "0,0"},  // no "−0,0"
    {"Tiny",              ",", 0.0004,  "0,0004",  "0",     "0,0",  "0,0"},
    {"Whole",             ",", 150.0,   "150",     "150",   "150,0", "+150,0"},
    {"WholeNegative",     ",", -1.0,    "\u22121", "\u22121", "\u22121,0", "\u22121,0"},
    {"NineRoundsUp",      ",", 9.96,    "9,96",    "9,96",  "10,0", "+10,0"},
    {"NegativeExponent",  ",", -1e-300, "\u22121E\u2212300", "0", "0,0", "0,0"},
    {"BeyondTenthsCount", ",", 2e16,    "2E16",    "2E16",  "2E16", "+2E16"},
};
// clang-format on

TEST_P(NumberTextTest, ShowsTheNumberWithItsSignAndDecimals) {
  const TextCase& c = GetParam();
  lab::SetDecimalSeparator(c.separator);
  EXPECT_EQ(ValueText(c.value), c.shown);
  // Three is the most places shown, not a fixed count: 0.67882 becomes 0,679, but 4.75 stays as it
  // is and 150 gets no decimals.
  EXPECT_EQ(RoundedText(c.value, 3), c.rounded);
  // One decimal is kept even for a whole number, so 150 becomes 150,0. A half goes away from zero:
  // -0.25 is exact in binary and gives 0,3 with a minus, where rounding half to even would give
  // 0,2.
  EXPECT_EQ(TenthsText(c.value), c.tenths);
  // The sign is chosen after rounding: 0.67882 becomes +0,7, while 0.0004 and -0.04 both become
  // 0,0 with no sign.
  EXPECT_EQ(DeviationText(c.value), c.deviation);
}

INSTANTIATE_TEST_SUITE_P(Texts, NumberTextTest, ::testing::ValuesIn(TextCases),
                         [](const ::testing::TestParamInfo<TextCase>& info) {
                           return std::string(info.param.name);
                         });

// A text for another locale than the program's (the printed report's) is
// written with the separator it is given, whatever the program's is.
struct GivenSeparatorCase {
  const char* name;
  const char* program;  // the program's decimal separator meanwhile
  const char* given;
  double value;
  const char* text;       // ValueText
  const char* rounded;    // RoundedText to 3 places
  const char* deviation;  // DeviationText
};

class GivenSeparator : public ::testing::TestWithParam<GivenSeparatorCase> {
 protected:
  // The tests of this suite change the program's separator too, and this fixture does not derive
  // from ValueTextTest.
  void TearDown() override { lab::SetDecimalSeparator("."); }
};

TEST_P(GivenSeparator, IsTheOneWritten) {
  const GivenSeparatorCase& c = GetParam();
  // In each row the program's separator differs from the given one, so a formatter that ignored
  // its argument would write the wrong character.
  lab::SetDecimalSeparator(c.program);
  EXPECT_EQ(ValueText(c.value, c.given), c.text);
  EXPECT_EQ(RoundedText(c.value, 3, c.given), c.rounded);
  EXPECT_EQ(DeviationText(c.value, c.given), c.deviation);
  EXPECT_EQ(lab::DecimalSeparator(), c.program);  // left as it was
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GivenSeparator,
    ::testing::Values(
        GivenSeparatorCase{"PointForACommaProgram", ",", ".", 19.54321, "19.54321", "19.543",
                           "+19.5"},
        GivenSeparatorCase{"CommaForAPointProgram", ".", ",", -0.25, "−0,25", "−0,25", "−0,3"},
        GivenSeparatorCase{"Whole", ",", ".", 40, "40", "40", "+40.0"},
        // 1.5e20 in scientific notation: the separator is in the mantissa.
        GivenSeparatorCase{"Scientific", ",", ".", 1.5e20, "1.5E20", "1.5E20", "+1.5E20"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab::journal
