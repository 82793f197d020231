#include "journal/format/utf8_text.h"

#include <algorithm>

namespace lab::journal {

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of the sequence a lead byte starts (0: not a lead byte, as a
// continuation byte, C0 and C1, which only overlong forms begin with, and
// F5 to FF, past U+10FFFF) and the least code point it may hold.
struct Lead {
  int length;
  char32_t least;
  char32_t bits;
};

Lead LeadOf(unsigned char byte) {
  if (byte < 0x80) return {1, 0, byte};
  if (byte < 0xC2) return {0, 0, 0};
  if (byte < 0xE0) return {2, 0x80, static_cast<char32_t>(byte & 0x1F)};
  if (byte < 0xF0) return {3, 0x800, static_cast<char32_t>(byte & 0x0F)};
  if (byte < 0xF5) return {4, 0x10000, static_cast<char32_t>(byte & 0x07)};
  return {0, 0, 0};
}

std::size_t SequenceLength(unsigned char lead) {
  return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

}  // namespace

bool IsUtf8(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    const Lead lead = LeadOf(static_cast<unsigned char>(bytes[at]));
    if (lead.length == 0) return false;
    if (lead.length == 1) {
      ++at;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(lead.length);
    if (bytes.size() - at < length) {
      for (std::size_t k = at + 1; k < bytes.size(); ++k)
        if (!IsContinuation(static_cast<unsigned char>(bytes[k]))) return false;
      return true;  // cut short by the end
    }
    char32_t code = lead.bits;
    for (std::size_t k = 1; k < length; ++k) {
      const auto byte = static_cast<unsigned char>(bytes[at + k]);
      if (!IsContinuation(byte)) return false;
      code = (code << 6) | (byte & 0x3F);
    }
    if (code < lead.least || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return false;
    at += length;
  }
  return true;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string_view Utf16Prefix(std::string_view utf8, std::size_t units) {
  std::size_t at = 0;
  std::size_t counted = 0;
  while (at < utf8.size()) {
    const std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
    const std::size_t width = length == 4 ? 2 : 1;  // beyond U+FFFF: a surrogate pair
    if (counted + width > units) break;
    counted += width;
    at += length;
  }
  return utf8.substr(0, std::min(at, utf8.size()));
}

std::string LowerFirstLetter(std::string_view sentence) {
  std::string out(sentence);
  if (out.empty()) return out;
  const auto first = static_cast<unsigned char>(out[0]);
  if (first >= 'A' && first <= 'Z') {
    out[0] = static_cast<char>(first - 'A' + 'a');
    return out;
  }
  if (out.size() < 2) return out;
  // The Russian capitals: Ё U+0401, А–П U+0410–U+041F, Р–Я U+0420–U+042F, as
  // D0 81, D0 90–D0 9F and D0 A0–D0 AF; their small letters are ё D1 91,
  // а–п D0 B0–D0 BF and р–я D1 80–D1 8F.
  const auto second = static_cast<unsigned char>(out[1]);
  if (first != 0xD0) return out;
  if (second == 0x81) {
    out[0] = static_cast<char>(0xD1);
    out[1] = static_cast<char>(0x91);
  } else if (second >= 0x90 && second <= 0x9F) {
    out[1] = static_cast<char>(second + 0x20);
  } else if (second >= 0xA0 && second <= 0xAF) {
    out[0] = static_cast<char>(0xD1);
    out[1] = static_cast<char>(second - 0x20);
  }
  return out;
}

}  // namespace lab::journal
