#pragma once
// The journal's core for the web page, as two calls that take and give JSON
// (doc/web-journal-core.md): the page keeps a journal in the file's own
// form and hands it over whole, so it mirrors none of the C++ structs. The
// work is the desktop's: journal/format/ reads, writes and exports,
// journal/model/ and journal/graphs/ give the rows' deviations, the summary,
// the speed choice and the graphs. Plain C++, built into the page's
// WebAssembly core (journal_core.cpp) and natively for its tests.

#include <string>
#include <string_view>

namespace lab::web {

// A file's bytes, as «Открыть…» read them: {"journal": JOURNAL} or
// {"error": the desktop's whole message}.
std::string JournalRead(std::string_view bytes, std::string_view fileName);

// One request, {"call": NAME, …}: write, csv, view, value, moment, stop,
// sort, facts. A request the page got wrong gives {"fault": why}.
std::string JournalCall(std::string_view request);

}  // namespace lab::web
