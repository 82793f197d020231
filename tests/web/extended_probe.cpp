// Reads lines of operations on Extended values and prints each result's
// exact value, so that the native build (the x87 itself) and the web build
// (X87Extended over binary128) can be compared result for result:
//   parse TEXT       DecimalValue(TEXT)
//   add|sub|mul|div A B   with A and B read by DecimalValue
//   sin|cos A        X87Sine, X87Cosine
// A result prints as "sign significand exponent" with the 64-bit significand
// as an integer (value = significand * 2^(exponent - 64)), "inf", "-inf" or
// "nan": the same text for the same value whatever the storage format.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "model/extended.h"

namespace {

std::string Exact(lab::Extended value) {
  if (lab::IsNan(value)) return "nan";
  if (lab::IsInf(value)) return value < 0 ? "-inf" : "inf";
  const long double v = static_cast<long double>(value);
  int exponent = 0;
  const long double fraction = std::frexp(std::fabs(v), &exponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  return std::string(std::signbit(v) ? "-" : "+") + " " + std::to_string(significand) + " " +
         std::to_string(exponent);
}

lab::Extended Read(const std::string& text) {
  if (!text.empty() && text[0] == '-') return -lab::DecimalValue(text.substr(1));
  return lab::DecimalValue(text);
}

}  // namespace

int main() {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream in(line);
    std::string op, a, b;
    in >> op >> a >> b;
    lab::Extended result = 0;
    if (op == "parse")
      result = Read(a);
    else if (op == "add")
      result = Read(a) + Read(b);
    else if (op == "sub")
      result = Read(a) - Read(b);
    else if (op == "mul")
      result = Read(a) * Read(b);
    else if (op == "div")
      result = Read(a) / Read(b);
    else if (op == "sin")
      result = lab::X87Sine(Read(a));
    else if (op == "cos")
      result = lab::X87Cosine(Read(a));
    std::cout << Exact(result) << '\n';
  }
  return 0;
}
