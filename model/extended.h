#pragma once
// The model's arithmetic runs in 80-bit extended precision (the x87 format: a
// 64-bit significand, a 15-bit exponent) and stores its results as doubles.
// This header chooses the type for each target, and is the only place that
// does:
// - x86-64 and 32-bit x86: `long double` is exactly the x87 format, and sine
//   and cosine are the unit's own fsin and fcos.
// - WebAssembly: `long double` is IEEE binary128, whose 113-bit significand
//   gives other last bits wherever a result is not exact, and whose sine and
//   cosine reduce their argument with the true pi. X87Extended keeps
//   binary128 storage but rounds every result to 64 significant bits, and
//   reduces sine and cosine arguments with the x87's 66-bit pi, so the web
//   lab flies the desktop's flights bit for bit (model/x87_extended.h).
// - Anything else (IEEE quad on AArch64 Linux, plain double with MSVC):
//   `long double` as it is; the last bits of a result may differ there and a
//   figure may land one pixel off in rare cases.
//
// The few library calls the model makes on an Extended go through the
// functions below, which are the same calls on every target.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#if defined(__wasm__)
#define LAB_EXTENDED_EMULATES_X87 1
#include "model/x87_extended.h"
#else
#define LAB_EXTENDED_EMULATES_X87 0
#endif

namespace lab {

#if LAB_EXTENDED_EMULATES_X87
using Extended = X87Extended;
#else
using Extended = long double;
#endif

bool IsNan(Extended value);
bool IsInf(Extended value);
bool IsFinite(Extended value);
Extended Abs(Extended value);

// The nearest 64-bit integer, halves to the even one; the caller keeps the
// value within the 64-bit range.
std::int64_t NearestInt64(Extended value);

// Sine and cosine of an argument in radians as the x87 unit's fsin and fcos
// give them, for magnitudes below 2^63 (where the unit reduces arguments).
Extended X87Sine(Extended radians);
Extended X87Cosine(Extended radians);

// A number's text in a buffer of its own, so that formatting the time
// readout at every tick takes nothing from the heap.
struct ScientificDigits {
  char buffer[128];
  std::size_t length = 0;
  std::string_view Text() const { return {buffer, length}; }
};

// The value in scientific notation, "d.ddde+x" (or "-d.ddde-x"), with
// `fractionDigits` digits after the point (at most 100), correctly rounded
// (ties to even); finite values only.
ScientificDigits ScientificText(Extended value, int fractionDigits);

// The Extended nearest to a plain decimal text: digits, an optional point and
// more digits, an optional exponent ("e", an optional sign, digits), as in
// "12.5e-3"; no sign, no spaces. Too large gives infinity, too small a
// denormal or zero, as strtold does in the "C" locale.
Extended DecimalValue(std::string_view text);

}  // namespace lab
