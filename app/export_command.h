#pragma once
// The exports a teacher runs over the pupils' files, without a window:
//   projectile-lab --export-pdf OUT.pdf FILE.lab.json   the lab report
//   projectile-lab --export-csv OUT.csv FILE.lab.json   the table for a spreadsheet
//   projectile-lab --class-report OUT.pdf FILE...       the class view of many files
//   projectile-lab --class-csv OUT.csv FILE...          the same as a table
// Numbers follow the user's locale (LANG, LC_ALL) as in the window.

#include <optional>

#include "app/command_line.h"

namespace lab {

// Exit codes of an export.
inline constexpr int ExportDone = ExitDone;
// The arguments, the journal file (for the class view: every file) or the
// output went wrong: a Russian message on standard error, and no output file
// written. A class view with some files unreadable is written (they are
// listed in it, and on standard error) and ends with ExportDone.
inline constexpr int ExportFailed = ExitUsage;

// Runs the export the command line asks for and returns its exit code: for a
// wrong one, its error and the usage on standard error. Needs no display:
// without an application it makes its own on the offscreen platform. Call it
// before the program's QApplication exists.
int RunExport(const CommandLine& line);

// The same over main()'s arguments; empty when they ask for no export.
std::optional<int> RunExportCommand(int argc, char** argv);

}  // namespace lab
