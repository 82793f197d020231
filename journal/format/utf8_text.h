#pragma once
// The UTF-8 of the journal's files and messages: the check a file's bytes
// pass before they are read, and the few pieces the reader and its messages
// build texts from. Byte for byte, no locale.

#include <cstddef>
#include <string>
#include <string_view>

namespace lab::journal {

// Whether the bytes are UTF-8 as the desktop has always taken them (Qt's
// decoder): every sequence in its shortest form, no surrogate, nothing past
// U+10FFFF, noncharacters allowed. A sequence that the end of the bytes cuts
// short passes when the bytes it has are continuation bytes: a decoder waits
// for the rest, so such a file is refused later, as JSON that does not end.
bool IsUtf8(std::string_view bytes);

// Appends one code point (not a surrogate) in UTF-8.
void AppendUtf8(std::string& out, char32_t code);

// The longest start of a UTF-8 text that is at most `units` UTF-16 code
// units long and ends on a whole character.
std::string_view Utf16Prefix(std::string_view utf8, std::size_t units);

// The sentence with its first letter in lower case: "Скорость Vo …" becomes
// "скорость Vo …". For the program's own sentences, which begin with an
// ASCII or a Russian letter; any other first character stays as it is.
std::string LowerFirstLetter(std::string_view sentence);

}  // namespace lab::journal
