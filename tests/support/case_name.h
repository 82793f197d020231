#pragma once
// Names for the rows of a table of cases (INSTANTIATE_TEST_SUITE_P), made
// from what the row holds, so that a failing row names itself: GoogleTest
// takes letters, digits and underscores only, so every other character is
// spelt out ("45,5" gives 45Comma5, "-1e3" Minus1e3, "" Empty).

#include <cstdio>
#include <string>
#include <string_view>

namespace lab_test {

inline std::string CaseName(std::string_view text) {
  if (text.empty()) return "Empty";
  std::string name;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      name += c;
      continue;
    }
    switch (c) {
      case '.': name += "Point"; break;
      case ',': name += "Comma"; break;
      case '-': name += "Minus"; break;
      case '+': name += "Plus"; break;
      case ' ': name += "Space"; break;
      case '\t': name += "Tab"; break;
      case '\n': name += "Newline"; break;
      case '\r': name += "Return"; break;
      case '\'': name += "Apostrophe"; break;
      case '"': name += "Quote"; break;
      case ';': name += "Semicolon"; break;
      case ':': name += "Colon"; break;
      case '=': name += "Equals"; break;
      case '/': name += "Slash"; break;
      case '_': name += "_"; break;
      default: {
        char hex[8];
        std::snprintf(hex, sizeof hex, "x%02X", u);  // a byte of UTF-8, say
        name += hex;
      }
    }
  }
  return name;
}

// A row's description as a name: its words joined, each capitalised ("cut
// short" gives CutShort); characters other than ASCII letters and digits
// end a word, bytes beyond ASCII are spelt out as CaseName does.
inline std::string DescriptionName(std::string_view description) {
  std::string name;
  bool wordStart = true;
  for (const char c : description) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (letter || digit) {
      name += wordStart && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
      wordStart = false;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      name += CaseName(std::string_view(&c, 1));
      wordStart = true;
    } else {
      wordStart = true;
    }
  }
  return name.empty() ? "Empty" : name;
}

}  // namespace lab_test
