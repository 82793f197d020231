/*
 * Parses strict JSON by recursive descent into a tree of JsonValue, or gives one sentence saying
 * what is wrong and, for errors in the text, on which line. A single cursor moves forward over the
 * bytes; each parsing method starts on the first character of its part and leaves the cursor just
 * past it, and the callers skip the spaces between parts. A failure stores its sentence and
 * returns false, which every caller passes straight up. Repeated keys and numbers no double holds
 * are not errors here: they are kept or flagged for whoever reads the tree.
 */
#include "journal/format/json_reader.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "journal/format/utf8_text.h"

namespace lab::journal {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// UTF-16 writes a character above U+FFFF as two units, a high one and then a low one; neither is a
// character by itself.
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Four lower-case hexadecimal digits, as a message shows a \u escape.
std::string Hex4(unsigned value) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string out(4, '0');
  // Filled from the last digit back, so short values keep their leading zeros: 0x1f gives "001f".
  for (int i = 3; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = Digits[value & 0xF];
  return out;
}

// Whether a number literal of the JSON grammar that no double holds is
// beyond the largest double (else it is too close to 0): the power of ten
// of its first significant digit is positive.
bool HugeMagnitude(std::string_view literal) {
  // Two examples: 123e400 has order 3, and 3 + 400 is positive, so it is huge; 0.001e-400 has
  // order -2, and -2 - 400 is negative, so it is too close to 0. The literal has already passed
  // the grammar in Number, which is why a character is read after 'e' without a test for the end.
  std::size_t at = literal.front() == '-' ? 1 : 0;
  long long order = 0;  // the first significant digit's power of ten, + 1
  bool seen = false;
  bool fraction = false;
  for (; at < literal.size() && literal[at] != 'e' && literal[at] != 'E'; ++at) {
    if (literal[at] == '.') {
      fraction = true;
      continue;
    }
    // Leading zeros count only after the point, where each one lowers the order. Once a
    // significant digit is seen, zeros count like other digits: 100 has order 3.
    if (!seen && literal[at] == '0') {
      if (fraction) --order;
      continue;
    }
    if (!seen) seen = true;
    if (!fraction) ++order;
  }
  if (!seen) return false;  // zero, which a double holds
  long long exponent = 0;
  if (at < literal.size()) {
    ++at;
    const bool negative = literal[at] == '-';
    if (literal[at] == '-' || literal[at] == '+') ++at;
    // A longer exponent than this is out of every range anyway.
    for (; at < literal.size() && exponent < 1'000'000'000; ++at)
      exponent = exponent * 10 + (literal[at] - '0');
    if (negative) exponent = -exponent;
  }
  return order + exponent > 0;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // A document is exactly one value; anything but spaces after it is an error.
  JsonReadResult Document() {
    SkipSpace();
    JsonValue value;
    if (!Value(value, 0)) return {std::nullopt, problem_};
    SkipSpace();
    if (at_ != bytes_.size()) return {std::nullopt, Malformed()};
    return {std::move(value), {}};
  }

 private:
  // Only a problem asks for its line.
  std::string Where() const {
    const std::string_view before = bytes_.substr(0, std::min(at_, bytes_.size()));
    const auto breaks = std::count(before.begin(), before.end(), '\n');
    return "в строке файла " + std::to_string(breaks + 1);
  }
  std::string Malformed() const { return "это не JSON или JSON с ошибкой (" + Where() + ")"; }
  bool Fail(std::string problem) {
    problem_ = std::move(problem);
    return false;
  }
  bool Fail() { return Fail(Malformed()); }

  bool AtEnd() const { return at_ >= bytes_.size(); }
  // At the end this gives '\0', which matches nothing in the grammar, so most tests need no
  // separate look for the end. A file may hold a real zero byte as well, so Text asks AtEnd to
  // tell the two apart.
  char Peek() const { return AtEnd() ? '\0' : bytes_[at_]; }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  // What follows the word is not looked at: in "truex" the caller finds 'x' where a comma, a
  // bracket or the end has to be, and fails there.
  bool Literal(std::string_view word) {
    if (bytes_.size() - at_ < word.size() || bytes_.substr(at_, word.size()) != word) return Fail();
    at_ += word.size();
    return true;
  }

  // `depth` is the number of objects and lists around this value; it grows by one only on entering
  // another.
  bool Value(JsonValue& value, int depth) {
    switch (Peek()) {
      case '{': value.kind = JsonValue::Kind::Object; return Object(value, depth + 1);
      case '[': value.kind = JsonValue::Kind::List; return List(value, depth + 1);
      case '"': value.kind = JsonValue::Kind::Text; return Text(value.text);
      case 't':
        value.kind = JsonValue::Kind::Boolean;
        value.boolean = true;
        return Literal("true");
      case 'f': value.kind = JsonValue::Kind::Boolean; return Literal("false");
      case 'n': value.kind = JsonValue::Kind::Null; return Literal("null");
      // The end of the input and any stray character come here too; Number refuses whatever does
      // not begin with a digit or a minus.
      default: value.kind = JsonValue::Kind::Number; return Number(value);
    }
  }

  bool Deeper(int depth) {
    // The outermost object or list has depth 1. The limit also bounds the recursion, so deeply
    // nested input ends in a message and not in an exhausted stack.
    if (depth <= MaxJsonDepth) return true;
    return Fail("JSON вложен глубже, чем бывает журнал (" + Where() + ")");
  }

  bool Object(JsonValue& value, int depth) {
    if (!Deeper(depth)) return false;
    ++at_;  // {
    SkipSpace();
    if (Peek() == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      // After a comma a key is required, so {"a":1,} fails here on the brace.
      if (Peek() != '"') return Fail();
      JsonMember member;
      if (!Text(member.key)) return false;
      SkipSpace();
      if (Peek() != ':') return Fail();
      ++at_;
      SkipSpace();
      if (!Value(member.value, depth)) return false;
      // Members are kept in the file's order, repeats included; KeysProblem needs the repeats to
      // report them.
      value.members.push_back(std::move(member));
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() != '}') return Fail();
      ++at_;
      return true;
    }
  }

  bool List(JsonValue& value, int depth) {
    if (!Deeper(depth)) return false;
    ++at_;  // [
    SkipSpace();
    if (Peek() == ']') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      JsonValue item;
      // After a comma an item is required: in [1,] the bracket goes to Value, which refuses it.
      if (!Value(item, depth)) return false;
      value.items.push_back(std::move(item));
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() != ']') return Fail();
      ++at_;
      return true;
    }
  }

  // Four hexadecimal digits after \u.
  bool Hex4Unit(char32_t& unit) {
    // The cursor does not pass the end, so this subtraction cannot wrap round; the check lets the
    // loop read four bytes without asking again.
    if (bytes_.size() - at_ < 4) return Fail();
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = bytes_[at_++];
      unsigned digit = 0;
      if (IsDigit(c))
        digit = static_cast<unsigned>(c - '0');
      else if (c >= 'a' && c <= 'f')
        digit = static_cast<unsigned>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        digit = static_cast<unsigned>(c - 'A' + 10);
      else
        return Fail();
      unit = unit * 16 + digit;
    }
    return true;
  }

  bool LoneSurrogate(char32_t unit) {
    return Fail("в тексте половина суррогатной пары \\u" + Hex4(unit) + " без второй половины (" +
                Where() + ")");
  }

  bool Escape(std::string& out) {
    ++at_;  // the backslash
    if (AtEnd()) return Fail();
    const char c = bytes_[at_++];
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return Fail();
    }
    char32_t unit = 0;
    if (!Hex4Unit(unit)) return false;
    // A low half that comes first has nothing before it to complete.
    if (IsLowSurrogate(unit)) return LoneSurrogate(unit);
    if (!IsHighSurrogate(unit)) {
      AppendUtf8(out, unit);
      return true;
    }
    // A high surrogate is whole only with a low one written right after it.
    char32_t low = 0;
    // Six bytes are needed for the second half: the backslash, the 'u' and four digits.
    if (bytes_.size() - at_ < 6 || bytes_[at_] != '\\' || bytes_[at_ + 1] != 'u')
      return LoneSurrogate(unit);
    at_ += 2;
    if (!Hex4Unit(low)) return false;
    // The message names the first half, which is the one left without its pair.
    if (!IsLowSurrogate(low)) return LoneSurrogate(unit);
    AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    return true;
  }

  bool Text(std::string& out) {
    ++at_;  // the opening quote
    for (;;) {
      // A run of characters that need no decoding goes in at once.
      const std::size_t from = at_;
      // The cast matters where char is signed: bytes of non-ASCII letters would be negative there
      // and pass for control characters.
      while (!AtEnd() && Peek() != '"' && Peek() != '\\' &&
             static_cast<unsigned char>(Peek()) >= 0x20)
        ++at_;
      out.append(bytes_.substr(from, at_ - from));
      if (AtEnd()) return Fail();
      const char c = Peek();
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      // Only a control character is left at this point, since the end, the quote and the backslash
      // have been dealt with.
      const auto code = static_cast<unsigned char>(c);
      return Fail("в тексте стоит управляющий символ с кодом " + std::to_string(code) +
                  ", который JSON записывает только как \\u" + Hex4(code) + " (" + Where() + ")");
    }
  }

  bool Number(JsonValue& value) {
    const std::size_t from = at_;
    if (Peek() == '-') ++at_;
    // A leading 0 stands alone: for 012 the number ends after the 0, and the caller fails on the
    // 1.
    if (Peek() == '0') {
      ++at_;
    } else if (IsDigit(Peek())) {
      while (IsDigit(Peek())) ++at_;
    } else {
      return Fail();
    }
    if (Peek() == '.') {
      ++at_;
      if (!IsDigit(Peek())) return Fail();
      while (IsDigit(Peek())) ++at_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!IsDigit(Peek())) return Fail();
      while (IsDigit(Peek())) ++at_;
    }
    const std::string_view literal = bytes_.substr(from, at_ - from);
    // The literal is kept as written, so that messages can quote it and the sign of an unreadable
    // number is not lost.
    value.text = std::string(literal);
    // from_chars rounds correctly and knows no locale.
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value.number);
    // 1e400 and 1e-400 are valid JSON, so the parse goes on with 0 in `number`; a reader of the
    // tree must look at outOfRange before using it.
    if (error == std::errc::result_out_of_range) {
      value.number = 0;
      value.outOfRange = true;
      value.huge = HugeMagnitude(literal);
    } else if (error != std::errc() || end != literal.data() + literal.size()) {
      return Fail();
    }
    return true;
  }

  // A view only: the bytes have to outlive the Reader, while the tree holds its own copies of
  // texts and literals.
  std::string_view bytes_;
  std::size_t at_ = 0;
  std::string problem_;
};

}  // namespace

JsonReadResult ReadJson(std::string_view bytes) { return Reader(bytes).Document(); }

}  // namespace lab::journal
