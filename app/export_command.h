#pragma once
// The exports a teacher runs over the pupils' files, without a window:
//   projectile-lab --export-pdf OUT.pdf FILE.lab.json   the lab report
//   projectile-lab --export-csv OUT.csv FILE.lab.json   the table for a spreadsheet
// Numbers follow the user's locale (LANG, LC_ALL) as in the window.

#include <optional>

#include <QStringList>

namespace lab {

// Exit codes of an export.
inline constexpr int ExportDone = 0;
// The arguments, the journal file or the output went wrong: a Russian message
// on standard error, and no output file written.
inline constexpr int ExportFailed = 2;

// Runs the export the arguments ask for (the program's name first, as
// QCoreApplication::arguments() gives them) and returns its exit code; empty
// when the arguments ask for no export. Needs no display: without an
// application it makes its own on the offscreen platform. Call it before
// the program's QApplication exists.
std::optional<int> RunExportCommand(const QStringList& args);

// The same over main()'s arguments.
std::optional<int> RunExportCommand(int argc, char** argv);

}  // namespace lab
