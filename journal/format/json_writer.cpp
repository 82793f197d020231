/*
 * Builds a JSON document in one string as the calls arrive. Each value goes through BeforeValue,
 * which places the separator and indent by the count of the innermost open container; in an
 * object, Key has already done so. Begin and End calls must pair, with Key before each member's
 * value.
 */
#include "journal/format/json_writer.h"

#include "journal/format/number_forms.h"

namespace lab::journal {

void AppendJsonText(std::string& out, std::string_view utf8) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  for (const char c : utf8) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    if (byte < 0x20) {
      out += "\\u00";
      out += Hex[byte >> 4];
      out += Hex[byte & 0xF];
    } else {
      out += c;
    }
  }
  out += '"';
}

void JsonWriter::Indent(std::size_t levels) {
  if (indented_) out_.append(4 * levels, ' ');
}

// After Key only the flag is cleared, since Key counted the member.
void JsonWriter::BeforeValue() {
  if (keyed_) {
    keyed_ = false;
    return;
  }
  if (counts_.empty()) return;
  if (counts_.back()++ > 0) out_ += indented_ ? ",\n" : ",";
  Indent(counts_.size());
}

// Needs an open object, as counts_.back() is read.
void JsonWriter::Key(std::string_view key) {
  if (counts_.back()++ > 0) out_ += indented_ ? ",\n" : ",";
  Indent(counts_.size());
  AppendJsonText(out_, key);
  out_ += indented_ ? ": " : ":";
  keyed_ = true;
}

void JsonWriter::Open(char bracket) {
  BeforeValue();
  out_ += bracket;
  if (indented_) out_ += '\n';
  counts_.push_back(0);
}

void JsonWriter::Close(char bracket) {
  // When empty, Open's line break already suffices.
  if (indented_ && counts_.back() > 0) out_ += '\n';
  counts_.pop_back();
  Indent(counts_.size());
  out_ += bracket;
  if (indented_ && counts_.empty()) out_ += '\n';
}

void JsonWriter::Text(std::string_view utf8) {
  BeforeValue();
  AppendJsonText(out_, utf8);
}

void JsonWriter::Number(double value) {
  BeforeValue();
  out_ += JsonNumberText(value);
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Boolean(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Raw(std::string_view json) {
  BeforeValue();
  out_ += json;
}

std::string JsonWriter::Take() {
  std::string document = std::move(out_);
  // A moved-from string's content is unspecified.
  out_.clear();
  counts_.clear();
  keyed_ = false;
  return document;
}

}  // namespace lab::journal
