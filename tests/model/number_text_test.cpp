// Number text: parsing and formatting with the program's own decimal
// separator, rounding to pixels, and the x87-style sine and cosine.

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "model/conversion_error.h"
#include "model/extended.h"
#include "model/number_text.h"
#include "tests/support/case_name.h"

namespace {

using lab::Extended;

// Every test starts and ends with the separator the program starts with.
class NumberTextTest : public ::testing::Test {
 protected:
  // The separator outlives the call that sets it, so a case that chose ',' would change how the
  // next test in the same process reads "45.5". GoogleTest runs TearDown even after a failed
  // ASSERT, which covers tests that stop early.
  void SetUp() override { lab::SetDecimalSeparator("."); }
  void TearDown() override { lab::SetDecimalSeparator("."); }
};

// ---- ParseReal ------------------------------------------------------------

struct ParseCase {
  const char* separator;
  const char* text;
  // Compared for exact equality, so a row such as 0.02L demands the same rounding the compiler
  // gives the literal.
  Extended value;
};

// One case per line.
// clang-format off
const ParseCase Accepted[] = {
    {".", "45", 45.0L},
    {",", "45", 45.0L},
    {".", "  45  ", 45.0L},
    {",", " -45 ", -45.0L},
    {".", "+45", 45.0L},
    {".", "-45.5", -45.5L},
    {",", "45,5", 45.5L},
    {",", ",5", 0.5L},
    {".", ".5", 0.5L},
    {",", "5,", 5.0L},
    {",", ",", 0.0L},
    {".", ".", 0.0L},
    {".", "5e", 5.0L},
    {".", "5E+", 5.0L},
    {".", "5e-", 5.0L},
    {".", "1e3", 1000.0L},
    {".", "1E+3", 1000.0L},
    {".", "25e-2", 0.25L},
    {",", "2,5E1", 25.0L},
    {".", "0.02", 0.02L},
    {".", "007", 7.0L},
    {".", "1e4931", 1e4931L},  // in the extended range, beyond double
};
// clang-format on

void PrintTo(const ParseCase& c, std::ostream* os) {
  *os << "'" << lab_test::CaseName(c.text) << "' with '" << c.separator << "'";
}

// A row's name: its separator, then its text spelt out.
template <class Case>
std::string SeparatorAndText(const ::testing::TestParamInfo<Case>& info) {
  // The prefix keeps names unique, as GoogleTest requires: "45" is accepted under both separators
  // and "" is rejected under both. Any separator other than ',' is named Point_.
  return std::string(*info.param.separator == ',' ? "Comma_" : "Point_") +
         lab_test::CaseName(info.param.text);
}

// NumberTextTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ParseRealAccepts : public NumberTextTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(ParseRealAccepts, TheNumberForm) {
  const ParseCase& c = GetParam();
  // Concerns the 1e4931 row. Where long double is no wider than double its largest decimal
  // exponent is 308, so neither the literal nor the parsed value could hold the number.
  if (c.value > DBL_MAX && LDBL_MAX_10_EXP < 4931) GTEST_SKIP() << "no extended type here";
  lab::SetDecimalSeparator(c.separator);
  // No row expects -1, so a result that was never assigned cannot pass the comparison below.
  Extended value = -1;
  ASSERT_NO_THROW(value = lab::ParseReal(c.text));
  EXPECT_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Forms, ParseRealAccepts, ::testing::ValuesIn(Accepted),
                         SeparatorAndText<ParseCase>);

// -0 and 0 compare equal, so the table of accepted forms cannot tell them apart; signbit can. The
// text "-," shows that a lone separator counts as zero and still takes the sign.
TEST_F(NumberTextTest, ParseRealKeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(lab::ParseReal("-0")));
  EXPECT_FALSE(std::signbit(lab::ParseReal("0")));
  lab::SetDecimalSeparator(",");
  EXPECT_TRUE(std::signbit(lab::ParseReal("-,")));
}

struct RejectCase {
  const char* separator;
  const char* text;
};

// One case per line.
// clang-format off
const RejectCase Rejected[] = {
    {".", ""},
    {",", ""},
    {".", "   "},
    {".", "+"},
    {".", "-"},
    {".", "- 5"},
    {".", "abc"},
    {".", "4x"},
    {".", "x4"},
    {".", "45\xC2\xB0"},  // 45 and a degree sign in UTF-8
    {".", "5 5"},
    {".", "1.2.3"},
    {",", "1,2,3"},
    {".", "45,5"},  // the other separator
    {",", "45.5"},
    {".", "\t45"},
    {".", "45\t"},
    {".", "e5"},
    {".", "1e+-5"},
    {".", "1e5x"},
    {".", "0x10"},
    {".", "inf"},
    {".", "nan"},
    {".", "1e5000"},  // beyond the extended range
    {".", "-1e5000"},
};
// clang-format on

void PrintTo(const RejectCase& c, std::ostream* os) {
  *os << "'" << lab_test::CaseName(c.text) << "' with '" << c.separator << "'";
}

class ParseRealRejects : public NumberTextTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(ParseRealRejects, TheTextWithTheConversionMessage) {
  const RejectCase& c = GetParam();
  lab::SetDecimalSeparator(c.separator);
  try {
    // The result is dropped because the throw is what counts. An exception of another type escapes
    // the catch, and GoogleTest reports it as a failure.
    lab::ParseReal(c.text);
    ADD_FAILURE() << "accepted";
  } catch (const lab::EConvertError& e) {
    // The message quotes the text exactly as given, blanks included: three spaces appear as three
    // spaces between the quotes.
    EXPECT_EQ(std::string(e.what()),
              std::string("'") + c.text + "' is not a valid floating point value");
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseRealRejects, ::testing::ValuesIn(Rejected),
                         SeparatorAndText<RejectCase>);

TEST_F(NumberTextTest, ConversionMessageOfEmptyText) {
  EXPECT_EQ(lab::ConversionErrorMessage(""), "'' is not a valid floating point value");
}

TEST_F(NumberTextTest, EmptySeparatorMeansPoint) {
  lab::SetDecimalSeparator("");
  EXPECT_EQ(lab::DecimalSeparator(), ".");
  EXPECT_EQ(lab::ParseReal("1.5"), 1.5L);
}

// ---- FormatReal and FormatInt ---------------------------------------------

struct FormatCase {
  Extended value;
  const char* comma;  // the text with ',' as separator
};

// The rows mark where the notation changes: 123456789012345, with 15 digits, stays plain while
// 1e15 becomes "1E15", and 0.00001 stays plain while 1e-7 becomes "1E-7". Trailing zeros and a
// bare separator are dropped, and the exponent carries no plus sign or padding.
const FormatCase Formats[] = {
    {0.0L, "0"},
    {0.02L, "0,02"},
    {0.7L, "0,7"},
    {1.0L, "1"},
    {40.0L, "40"},
    {1.02L, "1,02"},
    {-0.5L, "-0,5"},
    {-40.0L, "-40"},
    {-1.02L, "-1,02"},
    {1.0L / 3.0L, "0,333333333333333"},
    {2.0L / 3.0L, "0,666666666666667"},  // rounded to 15 digits
    {123456789012345.0L, "123456789012345"},
    {1e-5L, "0,00001"},
    {1e15L, "1E15"},
    {1e20L, "1E20"},
    {1.5e20L, "1,5E20"},
    {1e-7L, "1E-7"},
    {-2e-7L, "-2E-7"},
    {std::numeric_limits<Extended>::infinity(), "INF"},
    {-std::numeric_limits<Extended>::infinity(), "-INF"},
    {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.comma; }

class FormatReal : public NumberTextTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatReal, OnBothSeparators) {
  const FormatCase& c = GetParam();
  // The point form is derived from the comma form, so each row needs one text: "1,5E20" becomes
  // "1.5E20", while "INF" stays as it is. This relies on a comma in a row being nothing but the
  // decimal separator.
  std::string point = c.comma;
  for (char& ch : point)
    if (ch == ',') ch = '.';
  lab::SetDecimalSeparator(",");
  EXPECT_EQ(lab::FormatReal(c.value), c.comma);
  lab::SetDecimalSeparator(".");
  EXPECT_EQ(lab::FormatReal(c.value), point);
}

INSTANTIATE_TEST_SUITE_P(Values, FormatReal, ::testing::ValuesIn(Formats),
                         [](const auto& info) { return lab_test::CaseName(info.param.comma); });

// The time readout is the clock (a whole number of milliseconds) over 1000;
// it must show the plain decimal, never binary noise like 0,0600000000000001.
TEST_F(NumberTextTest, FormatRealShowsTheClockExactly) {
  lab::SetDecimalSeparator(",");
  // Steps of 20 ms from 0 to 2000 s. The expected text is built from integers alone, so no
  // floating-point rounding can enter it.
  for (std::int64_t n = 0; n <= 100000; ++n) {
    const std::int64_t ms = n * 20;
    std::string expected = std::to_string(ms / 1000);
    if (ms % 1000 != 0) {
      // Adding 1000 and cutting the first digit keeps the leading zeros: 60 ms gives "1060", then
      // "060", and without its trailing zero "06", so "0,06" is expected. The stripping loop ends
      // because a remainder other than 0 has a nonzero digit.
      std::string frac = std::to_string(1000 + ms % 1000).substr(1);
      while (frac.back() == '0') frac.pop_back();
      expected += "," + frac;
    }
    // The cast is exact for these small whole numbers; the division by 1000.0L is done in long
    // double.
    const std::string shown = lab::FormatReal(static_cast<double>(ms) / 1000.0L);
    if (shown != expected) {
      // Stops at the first mismatch, since one fault could otherwise print up to 100001 failures.
      ADD_FAILURE() << "tick " << n << ": " << shown << " instead of " << expected;
      break;
    }
  }
}

TEST_F(NumberTextTest, FormatInt) {
  EXPECT_EQ(lab::FormatInt(0), "0");
  EXPECT_EQ(lab::FormatInt(353), "353");
  EXPECT_EQ(lab::FormatInt(-17), "-17");
  EXPECT_EQ(lab::FormatInt(INT32_MAX), "2147483647");
  // The magnitude 2147483648 does not fit in 32 bits, so negating the value as an int32 before
  // printing would overflow.
  EXPECT_EQ(lab::FormatInt(INT32_MIN), "-2147483648");
}

// A program that sets a C locale with a decimal comma must not change what
// the fields read or show.
TEST_F(NumberTextTest, IndependentOfTheCLocale) {
  // Copied into a string because later setlocale calls may overwrite the storage the returned
  // pointer refers to.
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  const char* const commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "ru_RU.UTF-8", "ru_RU.utf8",
                                      "fr_FR.UTF-8"};
  bool set = false;
  for (const char* name : commaLocales)
    if (std::setlocale(LC_ALL, name)) {
      set = true;
      break;
    }
  if (!set) GTEST_SKIP() << "no locale with a decimal comma installed";
  // The results are gathered while the comma locale is in force and compared after the old one is
  // back, so the checks and their messages run under the original locale.
  const Extended parsed = lab::ParseReal("45.5");
  const std::string shown = lab::FormatReal(0.7L);
  const std::string big = lab::FormatReal(1.5e20L);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(parsed, 45.5L);
  EXPECT_EQ(shown, "0.7");
  EXPECT_EQ(big, "1.5E20");
}

// ---- RoundHalfEven and the pixel bound --------------------------------------

struct RoundCase {
  const char* name;
  Extended value;
  // Ties go to the even neighbour (2.5 to 2, 3.5 to 4), values outside the 64-bit range stop at
  // its ends, and NaN gives 0.
  std::int64_t rounded;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

// Max is 2^63 - 1, so the row for 2^63 is the first whole number that must be clamped; -2^63 is
// Min itself and fits.
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr Extended Inf = std::numeric_limits<Extended>::infinity();

class RoundHalfEven : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEven, Rounds) {
  EXPECT_EQ(lab::RoundHalfEven(GetParam().value), GetParam().rounded);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, RoundHalfEven, ::testing::Values(
    RoundCase{"HalfToZero", 0.5L, 0},
    RoundCase{"OneAndAHalfToTwo", 1.5L, 2},
    RoundCase{"TwoAndAHalfToTwo", 2.5L, 2},
    RoundCase{"ThreeAndAHalfToFour", 3.5L, 4},
    RoundCase{"JustBelowAHalf", 0.49L, 0},
    RoundCase{"JustAboveAHalf", 0.51L, 1},
    RoundCase{"MinusAHalf", -0.5L, 0},
    RoundCase{"MinusOneAndAHalf", -1.5L, -2},
    RoundCase{"MinusTwoAndAHalf", -2.5L, -2},
    RoundCase{"JustBelowMinusAHalf", -0.51L, -1},
    RoundCase{"BelowTheRestTop", 352.5L, 352},
    RoundCase{"AboveTheRestTop", 353.5L, 354},
    RoundCase{"Huge", 1e30L, Max},
    RoundCase{"MinusHuge", -1e30L, Min},
    RoundCase{"Infinite", Inf, Max},
    RoundCase{"MinusInfinite", -Inf, Min},
    RoundCase{"TwoToTheSixtyThree", 9223372036854775808.0L, Max},
    RoundCase{"MinusTwoToTheSixtyThree", -9223372036854775808.0L, Min},
    RoundCase{"NaN", std::numeric_limits<Extended>::quiet_NaN(), 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// ---- Sine and Cosine ---------------------------------------------------------

// The x87 unit leaves arguments of magnitude 2^63 and more unreduced; the
// model then takes 0 for both (an angle of 1e30 degrees launches nowhere).
TEST(Trig, ZeroFromTwoToTheSixtyThreeOn) {
  const Extended two63 = 9223372036854775808.0L;
  const Extended inf = std::numeric_limits<Extended>::infinity();
  // The list needs a single element type, hence the L suffixes. 1.745e28 is 1e30 degrees in
  // radians.
  for (const Extended x : {two63, -two63, 2 * two63, 1.745e28L, 1e4000L, inf, -inf}) {
    SCOPED_TRACE(lab::FormatReal(x));
    EXPECT_EQ(lab::Sine(x), 0.0L);
    EXPECT_EQ(lab::Cosine(x), 0.0L);
  }
}

TEST(Trig, JustBelowTheLimitIsAnOrdinaryValue) {
  const Extended two63 = 9223372036854775808.0L;
  // nextafter gives the largest value below 2^63, which is 2^63 - 0.5 with a 64-bit significand,
  // so the limit is tested from its nearest neighbour on either sign.
  for (const Extended x : {std::nextafter(two63, 0.0L), -std::nextafter(two63, 0.0L), 1e18L}) {
    SCOPED_TRACE(lab::FormatReal(x));
    const Extended s = lab::Sine(x), c = lab::Cosine(x);
    EXPECT_LE(std::fabs(s), 1.0L);
    EXPECT_LE(std::fabs(c), 1.0L);
    // The identity needs no reference values for such huge arguments, and it tells an ordinary
    // result from the zero pair, whose sum would be 0.
    EXPECT_NEAR(static_cast<double>(s * s + c * c), 1.0, 1e-12);
  }
}

TEST(Trig, SmallAnglesMatchTheLibrary) {
  for (int i = -400; i <= 400; ++i) {
    // Computed afresh from the integer, so no error builds up over the 801 steps of 0.02.
    const Extended x = i / 50.0L;  // -8 .. 8 radians
    // The library is called in double, so its argument is rounded first, by at most about 4.4e-16
    // in this range; the tolerance leaves room for that.
    EXPECT_NEAR(static_cast<double>(lab::Sine(x)), std::sin(static_cast<double>(x)), 1e-15) << x;
    EXPECT_NEAR(static_cast<double>(lab::Cosine(x)), std::cos(static_cast<double>(x)), 1e-15) << x;
  }
  // NaN passes through instead of becoming 0, unlike the infinities above and unlike
  // RoundHalfEven.
  EXPECT_TRUE(std::isnan(lab::Sine(std::numeric_limits<Extended>::quiet_NaN())));
}

}  // namespace
