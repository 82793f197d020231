#pragma once
// Conversions between numbers and the text of the fields, and the rounding of
// model values to whole pixels. Independent of the C library's locale: the
// decimal separator is ours, set from the user's locale by the window.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/extended.h"

namespace lab {

// The decimal separator used both ways (one character, UTF-8). "." until set.
const std::string& DecimalSeparator();
// Sets the separator; an empty text means the locale gives none: ".".
void SetDecimalSeparator(std::string_view separator);

// General format with 15 significant digits: trailing zeros and a bare
// separator dropped, fixed notation for magnitudes from 1e-5 up to 1e15,
// scientific ("1,5E20", "-2E-7") outside it; "NAN", "INF", "-INF". With
// the program's decimal separator, or with the one given (for a text that
// follows another locale, such as the printed report's).
std::string FormatReal(Extended value);
std::string FormatReal(Extended value, const std::string& separator);

// Decimal digits of a 32-bit integer, with a leading minus for negatives.
std::string FormatInt(std::int32_t value);

// The number a text spells: spaces, optional sign, digits with at most one
// decimal separator (a separator alone reads as 0), optional exponent
// (E or e, optional sign, digits that may be missing), spaces, end.
// Throws EConvertError("'<text>' is not a valid floating point value")
// otherwise, also when the value overflows the extended range.
Extended ParseReal(std::string_view text);

// The conversion error's message for a text.
std::string ConversionErrorMessage(std::string_view text);

// Nearest integer, halves to the even neighbour. Values beyond the 64-bit
// range saturate to its ends; NaN gives 0.
std::int64_t RoundHalfEven(Extended value);

// Sine and cosine as the x87 unit computes them (on x86), with the result 0
// when the magnitude of the argument is 2^63 or more.
Extended Sine(Extended radians);
Extended Cosine(Extended radians);

}  // namespace lab
