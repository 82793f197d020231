#pragma once
// A strict reader of JSON (RFC 8259) for the journal's files, so that a file
// means one thing: it refuses what lenient readers let through or guess at
// (a raw control character in a text, a lone half of a surrogate pair, a
// document nested deeper than a journal is) with a sentence of its own, and
// keeps what the journal's reader must judge: every member of an object in
// the file's order, repeats included, and a number no double holds, marked
// so. Linear in the bytes; every character is looked at once.

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace lab::journal {

struct JsonMember;

struct JsonValue {
  enum class Kind { Null, Boolean, Number, Text, List, Object };
  Kind kind = Kind::Null;
  bool boolean = false;
  // A number: the nearest double, or 0 when no double holds it (outOfRange);
  // `huge` then tells one beyond the largest double from one too close to 0.
  double number = 0;
  bool outOfRange = false;
  bool huge = false;
  // A text; for a number, its literal as the file writes it.
  QString text;
  std::vector<JsonValue> items;     // a list
  std::vector<JsonMember> members;  // an object, in the file's order

  bool IsNumber() const { return kind == Kind::Number; }
  bool IsText() const { return kind == Kind::Text; }
  // The first member of that name, or null.
  const JsonValue* Find(QStringView key) const;
};

struct JsonMember {
  QString key;
  JsonValue value;
};

// A document, or why not: a Russian phrase (no full stop) that gives the
// file's line, as "это не JSON или JSON с ошибкой (в строке файла 3)".
struct JsonReadResult {
  std::optional<JsonValue> value;
  QString problem;
};

// Nesting deeper than this is refused (a journal needs three levels).
inline constexpr int MaxJsonDepth = 32;

// Reads bytes that are valid UTF-8 (the caller checks that first).
JsonReadResult ReadJson(QByteArrayView bytes);

}  // namespace lab::journal
