/*
 * Parses JSON by recursive descent into a tree of JsonValue. ReadJson makes a Reader for one pass,
 * and Document takes one value, with white space around it, and demands that the bytes end there.
 * Value picks the parse method by the next byte; Object and List call it back for what they hold,
 * one level deeper. The methods share the cursor at_, which each moves past what it accepted. A
 * false return means that Fail has stored the phrase in problem_, so callers return at once and
 * Document hands it out.
 */
#include "journal/file/json_reader.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace lab::journal {

const JsonValue* JsonValue::Find(QStringView key) const {
  // Linear, in file order, so the first of repeated keys wins. The pointer leads into `members`
  // and holds only while that vector is unchanged.
  for (const JsonMember& member : members)
    if (member.key == key) return &member.value;
  return nullptr;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a number literal of the JSON grammar that no double holds is
// beyond the largest double (else it is too close to 0): the power of ten
// of its first significant digit is positive.
bool HugeMagnitude(std::string_view literal) {
  // Relies on Number having checked the grammar: the literal is not empty, and a digit follows any
  // exponent mark and sign.
  std::size_t at = literal.front() == '-' ? 1 : 0;
  long long order = 0;  // the first significant digit's power of ten, + 1
  bool seen = false;
  bool fraction = false;
  for (; at < literal.size() && literal[at] != 'e' && literal[at] != 'E'; ++at) {
    if (literal[at] == '.') {
      fraction = true;
      continue;
    }
    // Only zeros before the first significant digit come here. In 0.001 the one before the point
    // changes nothing and the two after it bring order to -2; in 100 the zeros are counted below,
    // giving 3.
    if (!seen && literal[at] == '0') {
      if (fraction) --order;
      continue;
    }
    if (!seen) seen = true;
    if (!fraction) ++order;
  }
  if (!seen) return false;  // zero, which a double holds
  // The loop stops once the exponent has ten digits, so it stays below 10^10 and cannot overflow a
  // long long.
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
  // The sign is enough, as the literal is known to be out of range: 1e400 gives 1 + 400 = 401,
  // huge; 1e-400 gives 1 - 400 = -399, too close to 0.
  return order + exponent > 0;
}

// Holds a view, not a copy, so the bytes must outlive the Reader. The cursor at_ stays between 0
// and the size.
class Reader {
 public:
  explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}

  JsonReadResult Document() {
    SkipSpace();
    JsonValue value;
    if (!Value(value, 0)) return {std::nullopt, problem_};
    SkipSpace();
    // Anything but white space after the value is refused, as the second pair in "{} {}".
    if (at_ != bytes_.size()) return {std::nullopt, Malformed()};
    return {std::move(value), {}};
  }

 private:
  // Only a problem asks for its line.
  QString Where() const {
    return QStringLiteral("в строке файла %1")
        .arg(bytes_.first(std::min(at_, bytes_.size())).count('\n') + 1);
  }
  QString Malformed() const {
    return QStringLiteral("это не JSON или JSON с ошибкой (%1)").arg(Where());
  }
  // Returns false so that a caller can report and leave in one statement. Where() reads at_ as it
  // is when the phrase is built.
  bool Fail(const QString& problem) {
    problem_ = problem;
    return false;
  }
  bool Fail() { return Fail(Malformed()); }

  bool AtEnd() const { return at_ >= bytes_.size(); }
  // The '\0' at the end matches nothing the grammar accepts, so callers can compare without a
  // bounds check. A real zero byte looks the same; Text tells them apart with AtEnd().
  char Peek() const { return AtEnd() ? '\0' : bytes_[at_]; }

  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  bool Literal(std::string_view word) {
    // The length is compared first, so the view never reaches past the end. What follows the word
    // is left to the caller: "truex" passes here and fails on the x.
    if (bytes_.size() - at_ < static_cast<qsizetype>(word.size()) ||
        std::string_view(bytes_.data() + at_, word.size()) != word)
      return Fail();
    at_ += static_cast<qsizetype>(word.size());
    return true;
  }

  bool Value(JsonValue& value, int depth) {
    // An unexpected byte, or the end of the input, falls to Number, which refuses it. "false" sets
    // no flag, because value comes in fresh with boolean already false.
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
      default: value.kind = JsonValue::Kind::Number; return Number(value);
    }
  }

  bool Deeper(int depth) {
    // The outermost object or list has depth 1, so 32 levels pass and the 33rd is refused. This
    // also bounds the recursion, and with it the call stack.
    if (depth <= MaxJsonDepth) return true;
    return Fail(QStringLiteral("JSON вложен глубже, чем бывает журнал (%1)").arg(Where()));
  }

  bool Object(JsonValue& value, int depth) {
    if (!Deeper(depth)) return false;
    ++at_;  // {
    SkipSpace();
    // The empty object is settled before the loop, where a key is required each time round; so
    // {"a":1,} fails at the brace after the comma.
    if (Peek() == '}') {
      ++at_;
      return true;
    }
    for (;;) {
      SkipSpace();
      if (Peek() != '"') return Fail();
      JsonMember member;
      if (!Text(member.key)) return false;
      SkipSpace();
      if (Peek() != ':') return Fail();
      ++at_;
      SkipSpace();
      // The depth goes on unchanged, since Value adds the level when it meets a bracket.
      if (!Value(member.value, depth)) return false;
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
      // After a comma a value must follow: in [1,] the closing bracket reaches Number and fails.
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
  bool Hex4(char16_t& unit) {
    // With four bytes sure to be there, the loop needs no end check. The digits 00e9 build up 0,
    // 0, 14, then 14 * 16 + 9 = 233.
    if (bytes_.size() - at_ < 4) return Fail();
    unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = bytes_[at_++];
      int digit = 0;
      if (IsDigit(c))
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      else
        return Fail();
      unit = static_cast<char16_t>(unit * 16 + digit);
    }
    return true;
  }

  bool LoneSurrogate(char16_t unit) {
    return Fail(QStringLiteral("в тексте половина суррогатной пары \\u%1 без второй половины (%2)")
                    .arg(static_cast<int>(unit), 4, 16, QLatin1Char('0'))
                    .arg(Where()));
  }

  bool Escape(QString& out) {
    ++at_;  // the backslash
    if (AtEnd()) return Fail();
    const char c = bytes_[at_++];
    switch (c) {
      case '"': out += QLatin1Char('"'); return true;
      case '\\': out += QLatin1Char('\\'); return true;
      case '/': out += QLatin1Char('/'); return true;
      case 'b': out += QLatin1Char('\b'); return true;
      case 'f': out += QLatin1Char('\f'); return true;
      case 'n': out += QLatin1Char('\n'); return true;
      case 'r': out += QLatin1Char('\r'); return true;
      case 't': out += QLatin1Char('\t'); return true;
      case 'u': break;
      default: return Fail();
    }
    char16_t unit = 0;
    if (!Hex4(unit)) return false;
    if (QChar::isLowSurrogate(unit)) return LoneSurrogate(unit);
    if (!QChar::isHighSurrogate(unit)) {
      out += QChar(unit);
      return true;
    }
    // A high surrogate is whole only with a low one written right after it.
    char16_t low = 0;
    if (bytes_.size() - at_ < 6 || bytes_[at_] != '\\' || bytes_[at_ + 1] != 'u')
      return LoneSurrogate(unit);
    at_ += 2;
    if (!Hex4(low)) return false;
    if (!QChar::isLowSurrogate(low)) return LoneSurrogate(unit);
    // Both halves go in together, and only here, so an escape never leaves half a pair in the
    // text.
    out += QChar(unit);
    out += QChar(low);
    return true;
  }

  bool Text(QString& out) {
    ++at_;  // the opening quote
    for (;;) {
      // A run of characters that need no decoding goes in at once.
      const qsizetype from = at_;
      // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
      // control characters.
      while (!AtEnd() && Peek() != '"' && Peek() != '\\' &&
             static_cast<unsigned char>(Peek()) >= 0x20)
        ++at_;
      // A run stops only at an ASCII byte or the end, neither of which falls inside a character of
      // valid UTF-8, so no character is split between two conversions.
      if (at_ > from) out += QString::fromUtf8(bytes_.sliced(from, at_ - from));
      // Must come before the control character case, which would otherwise report the '\0' of
      // Peek() as a character in the file.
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
      const int code = static_cast<unsigned char>(c);
      return Fail(QStringLiteral("в тексте стоит управляющий символ с кодом %1, который JSON "
                                 "записывает только как \\u%2 (%3)")
                      .arg(code)
                      .arg(code, 4, 16, QLatin1Char('0'))
                      .arg(Where()));
    }
  }

  bool Number(JsonValue& value) {
    const qsizetype from = at_;
    if (Peek() == '-') ++at_;
    // A leading 0 ends the whole part: of 012 only the 0 is taken, and the caller refuses the 1.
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
    const std::string_view literal(bytes_.data() + from, static_cast<std::size_t>(at_ - from));
    value.text = QString::fromLatin1(literal.data(), static_cast<qsizetype>(literal.size()));
    // from_chars rounds correctly and knows no locale.
    const auto [end, error] =
        std::from_chars(literal.data(), literal.data() + literal.size(), value.number);
    // The sign of such a number survives only in value.text: -1e400 gives number 0 and huge true.
    if (error == std::errc::result_out_of_range) {
      value.number = 0;
      value.outOfRange = true;
      value.huge = HugeMagnitude(literal);
    } else if (error != std::errc() || end != literal.data() + literal.size()) {
      return Fail();
    }
    return true;
  }

  QByteArrayView bytes_;
  qsizetype at_ = 0;
  QString problem_;
};

}  // namespace

// The result owns its strings, so the bytes may go once this returns.
JsonReadResult ReadJson(QByteArrayView bytes) { return Reader(bytes).Document(); }

}  // namespace lab::journal
