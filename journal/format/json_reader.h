#pragma once
// A strict reader of JSON (RFC 8259) for the journal's files, so that a file
// means one thing: it refuses what lenient readers let through or guess at
// (a raw control character in a text, a lone half of a surrogate pair, a
// document nested deeper than a journal is) with a sentence of its own.
// Linear in the bytes; every character is looked at once.

#include <optional>
#include <string>
#include <string_view>

#include "journal/format/json_value.h"

namespace lab::journal {

// A document, or why not: a Russian phrase (no full stop) that gives the
// file's line, as "это не JSON или JSON с ошибкой (в строке файла 3)".
struct JsonReadResult {
  std::optional<JsonValue> value;
  std::string problem;
};

// Nesting deeper than this is refused (a journal needs three levels).
inline constexpr int MaxJsonDepth = 32;

// Reads bytes that are UTF-8 (IsUtf8: the caller checks that first).
JsonReadResult ReadJson(std::string_view bytes);

}  // namespace lab::journal
