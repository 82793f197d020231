// The number forms of the journal's files, worked out by hand at the rules'
// edges (the Qt comparison in tests/journal/file/qt_forms_test.cpp sweeps
// every magnitude).

#include <gtest/gtest.h>

#include <string>

#include "journal/format/number_forms.h"

namespace lab::journal {
namespace {

struct FormCase {
  const char* name;
  double value;
  std::string json;        // JsonNumberText
  std::string shortest;    // FixedShortestText
  std::string oneDecimal;  // FixedText(value, 1)
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class NumberForms : public ::testing::TestWithParam<FormCase> {};

TEST_P(NumberForms, AreWrittenByTheirRules) {
  EXPECT_EQ(JsonNumberText(GetParam().value), GetParam().json);
  EXPECT_EQ(FixedShortestText(GetParam().value), GetParam().shortest);
  EXPECT_EQ(FixedText(GetParam().value, 1), GetParam().oneDecimal);
}

INSTANTIATE_TEST_SUITE_P(
    Values, NumberForms,
    ::testing::Values(
        // An integer up to 2^53 is written as one, however long.
        FormCase{"Integer", 40, "40", "40", "40.0"},
        FormCase{"NegativeZero", -0.0, "0", "0", "0.0"},
        FormCase{"TenToTheFifteen", 1e15, "1000000000000000", "1000000000000000",
                 "1000000000000000.0"},
        FormCase{"TwoToTheFiftyThree", 9007199254740992.0, "9007199254740992", "9007199254740992",
                 "9007199254740992.0"},
        // Past it, the shorter form: 1e+16 (5 characters) beats 17 digits,
        // 17 digits of 2^54 beat 1.8014398509481984e+16 (22).
        FormCase{"TenToTheSixteen", 1e16, "1e+16", "10000000000000000", "10000000000000000.0"},
        FormCase{"TwoToTheFiftyFour", 18014398509481984.0, "18014398509481984", "18014398509481984",
                 "18014398509481984.0"},
        // Twelve digits to 10^17: the decimal form's 17 characters tie with
        // 1.23456789012e+16 and win; to 10^18 they lose.
        FormCase{"TieGoesToTheDecimalForm", 123456789012e5, "12345678901200000",
                 "12345678901200000", "12345678901200000.0"},
        FormCase{"ExponentFormPastTheTie", 123456789012e6, "1.23456789012e+17",
                 "123456789012000000", "123456789012000000.0"},
        FormCase{"Fraction", 0.7, "0.7", "0.7", "0.7"},
        FormCase{"AllSeventeenDigits", 0.1 + 0.2, "0.30000000000000004", "0.30000000000000004",
                 "0.3"},
        // Below 1: "0.001" (5) against "1e-03" (5) is a tie, the decimal form
        // wins; "0.0001" (6) loses to "1e-04" (5); two digits pay for their
        // point in the exponent form: 0.00012 against 1.2e-04.
        FormCase{"Thousandth", 0.001, "0.001", "0.001", "0.0"},
        FormCase{"TenThousandth", 0.0001, "1e-04", "0.0001", "0.0"},
        FormCase{"TwoDigitsBelowOne", 0.00012, "0.00012", "0.00012", "0.0"},
        FormCase{"TwoDigitsFurtherBelow", 0.000012, "1.2e-05", "0.000012", "0.0"},
        // 1e-300 has 299 zeros after the point before its 1, 5e-324 323.
        FormCase{"ThreeExponentDigits", -1e-300, "-1e-300", "-0." + std::string(299, '0') + "1",
                 "-0.0"},
        FormCase{"SmallestDouble", 5e-324, "5e-324", "0." + std::string(323, '0') + "5", "0.0"},
        // A tie at one decimal goes away from zero; 0.15 is a little less
        // than 0.15 as a double and goes down.
        FormCase{"TieUp", 2.25, "2.25", "2.25", "2.3"},
        FormCase{"TieDownBelowZero", -2.25, "-2.25", "-2.25", "-2.3"},
        FormCase{"TieOfThreeQuarters", 0.75, "0.75", "0.75", "0.8"},
        FormCase{"NoTieJustBelow", 0.15, "0.15", "0.15", "0.1"},
        FormCase{"TieThatCarries", 9.75, "9.75", "9.75", "9.8"},
        FormCase{"TieThatCarriesIntoANewDigit", 99.95000000000000284, "99.95", "99.95", "100.0"},
        FormCase{"MinusZeroAfterRounding", -0.04, "-0.04", "-0.04", "-0.0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab::journal
