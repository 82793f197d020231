// The journal's part of the web page's core: the two calls of
// journal_api.h exported to the page under C names. Each takes its input
// as bytes the page has copied into the module's memory (a file may be
// anything, a journal megabytes long) and returns its answer as a UTF-8
// JSON text, valid until the next call (doc/web-journal-core.md). The
// decimal separator is the one lab_set_separator set for the lab.

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "web/core/journal_api.h"

namespace {

std::string answer;  // the last call's

const char* Answered(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

std::string_view Bytes(const char* bytes, int length) {
  return {bytes, length > 0 ? static_cast<std::size_t>(length) : 0};
}

}  // namespace

extern "C" {

// «Открыть…»: a file's bytes and its name.
EMSCRIPTEN_KEEPALIVE const char* lab_journal_read(const char* bytes, int length,
                                                  const char* fileName) {
  return Answered(lab::web::JournalRead(Bytes(bytes, length), fileName));
}

// Every other call: a request, JSON in UTF-8.
EMSCRIPTEN_KEEPALIVE const char* lab_journal_call(const char* request, int length) {
  return Answered(lab::web::JournalCall(Bytes(request, length)));
}

}  // extern "C"
