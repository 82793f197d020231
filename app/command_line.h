#pragma once
// projectile-lab's command line, read before anything else (no display, no
// application), so that --help, --version and a wrong argument need no
// screen:
//   projectile-lab [--journal] [FILE.lab.json] [Qt's options]
//   projectile-lab --export-pdf OUT.pdf FILE.lab.json
//   projectile-lab --export-csv OUT.csv FILE.lab.json
//   projectile-lab --class-report OUT.pdf FILE.lab.json...
//   projectile-lab --class-csv OUT.csv FILE.lab.json...
//   projectile-lab --help | --version
// A value goes as the next argument or after '=' (--export-pdf=OUT.pdf).
// Qt's own options (-platform, -display, -style, …) are left for Qt. The
// texts are Russian, as the program's are.

#include <optional>
#include <string>
#include <vector>

namespace lab {

// Exit statuses of the program.
inline constexpr int ExitDone = 0;
inline constexpr int ExitNoDisplay = 1;
// A wrong command line, or an export that failed: one message on standard
// error.
inline constexpr int ExitUsage = 2;

// A pupil's report or table, or the class view of many journals.
enum class ExportKind { Pdf, Csv, ClassPdf, ClassCsv };

struct ExportRequest {
  ExportKind kind = ExportKind::Pdf;
  std::string out;                 // the report or table to write
  std::vector<std::string> files;  // the journal to read; for the class view, one or more
};

struct CommandLine {
  std::string error;  // not empty: the command line is wrong (why, one line)
  bool help = false;
  bool version = false;
  bool journal = false;             // --journal: the journal shown at start
  std::optional<std::string> file;  // a journal to open beside the lab
  // An export was asked for (an export option anywhere), right or wrong.
  bool asksForExport = false;
  std::optional<ExportRequest> exportRequest;  // when it is right
};

// `args` as main() gets them, the program's name first.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The lines of usage printed after an error, and --help's whole text.
std::string UsageText();
std::string HelpText();

}  // namespace lab
