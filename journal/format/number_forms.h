#pragma once
// The forms in which the journal's files write a double: the JSON number of
// the journal's file and the fixed notation of its CSV, digit for digit as
// the desktop program has written them (Qt's QJsonDocument and
// QString::number), with no locale and on every target alike.

#include <string>

namespace lab::journal {

// The significant digits of a double, without leading or trailing zeros,
// and the place of the decimal point: the value is 0.DIGITS × 10^point.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  int point = 0;
};

// The fewest digits that read back to the same double (of several such, the
// nearest); for a finite value other than 0.
DecimalDigits ShortestDigits(double value);

// The same digits found by trying each length in turn, for a C++ library
// without the shortest std::to_chars (the web build's): ShortestDigits
// there, and its check everywhere.
DecimalDigits ShortestDigitsSearched(double value);

// A number of the journal's file: an integer of magnitude up to 2^53 as an
// integer (−0 as 0); any other number by its shortest digits, in the shorter
// of the decimal form and the exponent form with a sign and at least two
// exponent digits, the decimal one where they are equally long: 0.7,
// 0.00012, 1e-04, 1.5e-05, 1e+16, 12345678901234567000.
std::string JsonNumberText(double value);

// Fixed notation with the shortest digits: 0.7, 0.000012, 1e23 as
// 100000000000000000000000; −0 as "0" (the infinities as "inf" and "-inf").
std::string FixedShortestText(double value);

// Fixed notation rounded to `decimals` places, a tie away from zero: 2.25
// to one decimal is 2.3; −0.04 is "-0.0", but −0 is "0.0".
std::string FixedText(double value, int decimals);

}  // namespace lab::journal
