#pragma once
// Writes JSON into a string. Indented, it lays a document out as the
// journal's file has always been laid out (as QJsonDocument::Indented does):
// four spaces a level, one member or item a line, ": " after a key, an empty
// list or object open on one line and closed on the next, a line break after
// the document. Compact writes no space at all. Texts are UTF-8 and written
// as they are, but for the quote, the backslash and the control characters
// below U+0020 (\b \f \n \r \t, the others as \u00XX); numbers as
// JsonNumberText writes them.

#include <string>
#include <string_view>
#include <vector>

namespace lab::journal {

class JsonWriter {
 public:
  enum class Layout { Indented, Compact };

  explicit JsonWriter(Layout layout) : indented_(layout == Layout::Indented) {}

  void BeginObject() { Open('{'); }
  void EndObject() { Close('}'); }
  void BeginList() { Open('['); }
  void EndList() { Close(']'); }
  // The next value's key, within an object.
  void Key(std::string_view key);

  void Text(std::string_view utf8);
  void Number(double value);
  void Null();
  void Boolean(bool value);
  // JSON written elsewhere, as one value.
  void Raw(std::string_view json);

  // The document written; the writer is empty afterwards.
  std::string Take();

 private:
  void BeforeValue();
  void Open(char bracket);
  void Close(char bracket);
  void Indent(std::size_t levels);

  bool indented_;
  std::string out_;
  std::vector<int> counts_;  // values written so far in each open container
  bool keyed_ = false;       // a key waits for its value
};

// Appends a JSON text: the quotes and the escapes JsonWriter writes.
void AppendJsonText(std::string& out, std::string_view utf8);

}  // namespace lab::journal
