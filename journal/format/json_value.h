#pragma once
// A JSON document as the journal's strict reader gives it: every member of
// an object in the file's order, repeats included, and numbers with their
// literal, so that the journal's reader can judge what a lenient reader
// would have decided for it. Texts are UTF-8.

#include <string>
#include <string_view>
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
  std::string text;
  std::vector<JsonValue> items;     // a list
  std::vector<JsonMember> members;  // an object, in the file's order

  bool IsNumber() const { return kind == Kind::Number; }
  bool IsText() const { return kind == Kind::Text; }
  // The first member of that name, or null.
  const JsonValue* Find(std::string_view key) const;
};

struct JsonMember {
  std::string key;
  JsonValue value;
};

inline const JsonValue* JsonValue::Find(std::string_view key) const {
  for (const JsonMember& member : members)
    if (member.key == key) return &member.value;
  return nullptr;
}

}  // namespace lab::journal
