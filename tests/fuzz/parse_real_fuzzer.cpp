// ParseReal and FormatReal against an independent statement of the number
// grammar. For every input text and each decimal separator:
//  - ParseReal accepts exactly the texts that a POSIX regular expression of
//    the grammar matches and whose value is within the extended range;
//  - an accepted text gives the value strtold gives in the "C" locale for the
//    same digits, and a rejected one the conversion error naming the text;
//  - FormatReal of the value is a well-formed general-format text of at most
//    15 significant digits that parses back to the value within 15 digits.
// The first eight bytes of the input are also read as a double and put
// through FormatReal the same way, as the time readout does with its values.

#include <locale.h>
#include <regex.h>

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "model/conversion_error.h"
#include "model/extended.h"
#include "model/number_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using lab::Extended;

std::string Escaped(std::string_view text) {
  std::string out = "\"";
  for (const unsigned char c : text) {
    if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out + "\"";
}

std::string Show(Extended v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.21Lg", v);
  return buffer;
}

struct Separator {
  const char* text;   // as the locale gives it (UTF-8)
  const char* regex;  // the same, as a literal in an extended regular expression
};

// Full stop, comma, and the Arabic decimal separator (two bytes in UTF-8),
// which shows that the separator is matched as a whole character.
constexpr Separator Separators[] = {{".", "[.]"}, {",", ","}, {"\xd9\xab", "\xd9\xab"}};

class Grammar {
 public:
  explicit Grammar(const Separator& sep) : sep_(sep.text) {
    const std::string s = sep.regex;
    const std::string number =
        "^ *[+-]?([0-9]+(" + s + "[0-9]*)?|" + s + "[0-9]*)([Ee][+-]?[0-9]*)? *$";
    const std::string fixed = "^-?(0|[1-9][0-9]*)(" + s + "[0-9]*[1-9])?$";
    const std::string scientific = "^-?[1-9](" + s + "[0-9]*[1-9])?E-?[1-9][0-9]*$";
    Compile(number_, number);
    Compile(fixed_, fixed);
    Compile(scientific_, scientific);
  }

  const std::string& separator() const { return sep_; }

  // Texts that spell a number in the grammar (whatever their magnitude).
  bool IsNumber(std::string_view text) const { return Matches(number_, text); }
  bool IsFixed(std::string_view text) const { return Matches(fixed_, text); }
  bool IsScientific(std::string_view text) const { return Matches(scientific_, text); }

  // The value of a text the grammar accepts: the same digits, with a full
  // stop for the separator, read by strtold in the "C" locale. strtold reads
  // an exponent letter without digits as no exponent and a lone "." as no
  // number (0), which is what the grammar says of them.
  Extended Value(std::string_view text) const {
    std::string c(text);
    while (!c.empty() && c.front() == ' ') c.erase(0, 1);
    while (!c.empty() && c.back() == ' ') c.pop_back();
    bool negative = false;
    if (!c.empty() && (c.front() == '+' || c.front() == '-')) {
      negative = c.front() == '-';
      c.erase(0, 1);
    }
    const size_t at = c.find(sep_);
    if (at != std::string::npos) c.replace(at, sep_.size(), ".");
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const Extended magnitude = strtold_l(c.c_str(), nullptr, cLocale);
    return negative ? -magnitude : magnitude;
  }

 private:
  static void Compile(regex_t& re, const std::string& pattern) {
    if (regcomp(&re, pattern.c_str(), REG_EXTENDED | REG_NOSUB) != 0) {
      std::fprintf(stderr, "bad pattern %s\n", pattern.c_str());
      std::abort();
    }
  }
  static bool Matches(const regex_t& re, std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return false;  // no grammar has a NUL
    const std::string z(text);
    return regexec(&re, z.c_str(), 0, nullptr, 0) == 0;
  }

  std::string sep_;
  regex_t number_{}, fixed_{}, scientific_{};
};

// Digits that carry the value: no sign, exponent, separator or leading zeros.
size_t SignificantDigits(std::string_view text) {
  std::string digits;
  for (size_t i = 0; i < text.size() && text[i] != 'E'; ++i)
    if (text[i] >= '0' && text[i] <= '9') digits += text[i];
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? 1 : digits.size() - first;
}

bool SameValue(Extended a, Extended b) {
  if (std::isnan(a) || std::isnan(b)) return false;
  return a == b && std::signbit(a) == std::signbit(b);
}

// FormatReal of a finite value: well formed, at most 15 significant digits,
// fixed notation exactly for magnitudes from 1e-5 to below 1e15, and read
// back by ParseReal to within 15 significant digits.
void CheckFormatted(const Grammar& g, Extended value) {
  const std::string text = lab::FormatReal(value);
  const std::string where =
      "value " + Show(value) + " sep " + Escaped(g.separator()) + " formatted " + Escaped(text);
  const bool fixed = g.IsFixed(text);
  FUZZ_CHECK(fixed || g.IsScientific(text), where);
  FUZZ_CHECK(SignificantDigits(text) <= 15, where);
  Extended back = 0;
  try {
    back = lab::ParseReal(text);
  } catch (const lab::EConvertError&) {
    FUZZ_CHECK(!"FormatReal's text parses back", where);
  }
  // Half a unit in the 15th digit, and the rounding of the read back to the
  // nearest extended value (up to an ulp, with the value's own ulp beside it).
  const Extended magnitudeOf = std::fabs(value);
  const Extended ulp = std::nextafter(magnitudeOf, static_cast<Extended>(INFINITY)) - magnitudeOf;
  const Extended tolerance = magnitudeOf * 5e-15L + 2 * ulp + LDBL_TRUE_MIN;
  FUZZ_CHECK(std::fabs(back - value) <= tolerance, where + " read back " + Show(back));
  if (value != 0) {
    const Extended magnitude = std::fabs(back);
    const bool fixedRange = magnitude >= lab::ParseReal("1e-5") && magnitude < 1e15L;
    FUZZ_CHECK(fixed == fixedRange, where + " read back " + Show(back));
  } else {
    FUZZ_CHECK(text == "0", where);
  }
}

void CheckParse(const Grammar& g, std::string_view text) {
  lab::SetDecimalSeparator(g.separator());
  const std::string where = "text " + Escaped(text) + " sep " + Escaped(g.separator());
  bool accepted = true;
  Extended value = 0;
  try {
    value = lab::ParseReal(text);
  } catch (const lab::EConvertError& error) {
    accepted = false;
    // what() is a C string: a text with a NUL byte in it shows up to there.
    const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    FUZZ_CHECK(std::string(error.what()) == message.c_str(), where);
  }
  const bool isNumber = g.IsNumber(text);
  const Extended expected = isNumber ? g.Value(text) : 0;
  const bool inRange = isNumber && !std::isinf(expected);
  FUZZ_CHECK(accepted == inRange, where + (isNumber ? " expected " + Show(expected) : ""));
  if (!accepted) return;
  FUZZ_CHECK(SameValue(value, expected),
             where + " got " + Show(value) + " expected " + Show(expected));
  CheckFormatted(g, value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Grammar* const grammars[] = {new Grammar(Separators[0]), new Grammar(Separators[1]),
                                            new Grammar(Separators[2])};
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const Grammar* g : grammars) CheckParse(*g, text);

  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    if (std::isfinite(d))
      for (const Grammar* g : grammars) {
        lab::SetDecimalSeparator(g->separator());
        CheckFormatted(*g, d);
      }
  }
  lab::SetDecimalSeparator(".");
  return 0;
}
