#pragma once
// The floating-point std::to_chars and std::from_chars that libc++ 13 (the
// one of Debian's emscripten) lacks, for double, over musl's printf and
// strtod: both are exact and know only the "C" locale's point. The web build
// includes this header before every file; with a libc++ that has them it
// adds nothing.

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  const char* pattern = format == chars_format::scientific ? "%.*e"
                        : format == chars_format::fixed    ? "%.*f"
                                                           : "%.*g";
  char buffer[400];
  const int n = snprintf(buffer, sizeof buffer, pattern, precision, value);
  if (n < 0 || n >= static_cast<int>(sizeof buffer) || n > last - first)
    return {last, errc::value_too_large};
  memcpy(first, buffer, static_cast<size_t>(n));
  return {first + n, errc{}};
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  const string text(first, last);
  char* end = nullptr;
  errno = 0;
  const double parsed = strtod(text.c_str(), &end);
  const size_t used = static_cast<size_t>(end - text.c_str());
  // strtod would also take spaces, a plus sign, hexadecimal and "inf".
  if (used == 0 || text[0] == ' ' || text[0] == '+' || text.find_first_of("xX") < used)
    return {first, errc::invalid_argument};
  // musl sets ERANGE for a subnormal result too, which a double holds: only
  // one that rounded to 0 or past the largest double is out of range, as
  // libstdc++'s from_chars has it.
  if (errno == ERANGE && (parsed == 0 || std::isinf(parsed)))
    return {first + used, errc::result_out_of_range};
  value = parsed;
  return {first + used, errc{}};
}

}  // namespace std

#endif
