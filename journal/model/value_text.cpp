#include "journal/model/value_text.h"

#include <cmath>

#include "journal/model/value_limits.h"
#include "model/conversion_error.h"
#include "model/number_text.h"
#include "texts/journal_texts.h"

namespace lab::journal {

namespace {

const std::string MinusSign = "\u2212";

// Every sign of a number text written with the minus sign.
std::string WithMinusSign(std::string text) {
  for (size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at))
    text.replace(at, 1, MinusSign);
  return text;
}

// The minus sign read as the grammar's '-'.
std::string WithHyphenMinus(std::string_view typed) {
  std::string text(typed);
  for (size_t at = text.find(MinusSign); at != std::string::npos; at = text.find(MinusSign, at))
    text.replace(at, MinusSign.size(), "-");
  return text;
}

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

// At most 40 characters (whole UTF-8 sequences) of a text the pupil typed,
// for a message that quotes it.
std::string Quoted(std::string_view text) {
  size_t end = 0;
  int characters = 0;
  while (end < text.size() && characters < 40) {
    ++end;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    ++characters;
  }
  std::string out = "«" + std::string(text.substr(0, end));
  if (end < text.size()) out += "…";
  return out + "»";
}

std::optional<Extended> Parsed(std::string_view text) {
  try {
    return ParseReal(WithHyphenMinus(text));
  } catch (const EConvertError&) {
    return std::nullopt;
  }
}

// The text with its one other-style separator replaced by the locale's, when
// that makes it a number: "19.5" on a comma locale gives "19,5".
std::optional<std::string> WithLocaleSeparator(std::string_view text) {
  const std::string& sep = DecimalSeparator();
  const std::string other = sep == "," ? "." : sep == "." ? "," : "";
  if (other.empty()) return std::nullopt;
  const size_t at = text.find(other);
  if (at == std::string_view::npos || text.find(other, at + 1) != std::string_view::npos)
    return std::nullopt;
  std::string fixed(text);
  fixed.replace(at, other.size(), sep);
  if (!Parsed(fixed)) return std::nullopt;
  return fixed;
}

std::string NotANumber(std::string_view text) {
  std::string message = Quoted(text) + " — не число.";
  if (auto fixed = WithLocaleSeparator(text)) {
    const char* name = DecimalSeparator() == "," ? "запятой" : "точкой";
    message += std::string(" Дробную часть отделяйте ") + name + ": " + Quoted(*fixed) + ".";
  } else {
    message += " Введите число, например 19" + DecimalSeparator() + "5.";
  }
  return message;
}

}  // namespace

ValueInput ReadValueText(Quantity q, std::string_view text) {
  if (IsBlank(text)) {
    if (MayBeEmpty(q)) return {true, std::nullopt, {}};
    return {false, std::nullopt, std::string(texts::BlankNotAllowed)};
  }
  const std::optional<Extended> number = Parsed(text);
  if (!number) return {false, std::nullopt, NotANumber(text)};
  // Beyond the double range the value becomes infinite and the limits refuse it.
  const double value = static_cast<double>(*number);
  if (auto problem = CheckValue(q, value)) return {false, std::nullopt, *problem + "."};
  return {true, value, {}};
}

std::string ValueText(double value) { return ValueText(value, DecimalSeparator()); }

std::string ValueText(double value, const std::string& separator) {
  return WithMinusSign(FormatReal(value, separator));
}

std::string RoundedText(double value, int decimals) {
  return RoundedText(value, decimals, DecimalSeparator());
}

std::string RoundedText(double value, int decimals, const std::string& separator) {
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::round(value * scale) / scale;
  return WithMinusSign(FormatReal(rounded == 0 ? 0.0 : rounded, separator));
}

double RoundedDeviation(double percent) {
  const double rounded = std::round(percent * 10) / 10;
  return rounded == 0 ? 0.0 : rounded;
}

std::string TenthsText(double value) { return TenthsText(value, DecimalSeparator()); }

std::string TenthsText(double value, const std::string& separator) {
  const double rounded = RoundedDeviation(value);
  // Tenths counted in a long long up to 10¹⁵; beyond, every digit is whole.
  if (!(std::fabs(rounded) < 1e15)) return ValueText(rounded, separator);
  const long long tenths = std::llround(std::fabs(rounded) * 10);
  return (rounded < 0 ? MinusSign : "") + std::to_string(tenths / 10) + separator +
         std::to_string(tenths % 10);
}

std::string DeviationText(double percent) { return DeviationText(percent, DecimalSeparator()); }

std::string DeviationText(double percent, const std::string& separator) {
  const std::string text = TenthsText(percent, separator);
  return RoundedDeviation(percent) > 0 ? "+" + text : text;
}

}  // namespace lab::journal
