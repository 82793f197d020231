// projectile-lab's command line as main() reads it before Qt starts: what
// each command line asks for, and which are refused with what reason.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

using lab::ExportKind;

// The defaults describe a command line that asks for nothing and is accepted, so a case sets only
// the fields in which its line differs from that.
struct LineCase {
  const char* name = "";
  std::vector<std::string> args;  // after the program's name
  // What is asked for; `error` is a part of the reason, empty when right.
  const char* error = "";
  // These three are compared on refused lines too, so a case whose line is refused after a flag
  // was read must still state that flag.
  bool help = false;
  bool version = false;
  bool journal = false;
  // Compared only when the line is accepted; unset means that no file may be reported.
  std::optional<std::string> file;
  // Whether it is set must match asksForExport on every line, refused or not; its value is
  // compared only on accepted ones.
  std::optional<ExportKind> exportKind;
  std::string exportOut;
  std::vector<std::string> exportFiles;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, AsksForWhatItSays) {
  const LineCase& c = GetParam();
  // The parser gets the whole argv, program name first, so the case's own arguments start at index
  // 1.
  std::vector<std::string> args = {"projectile-lab"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const lab::CommandLine line = lab::ParseCommandLine(args);
  if (*c.error == '\0') {
    EXPECT_EQ(line.error, "");
  } else {
    // Only a fragment has to match, so the rest of the message may be reworded; the full text is
    // printed when the fragment is missing.
    EXPECT_NE(line.error.find(c.error), std::string::npos) << line.error;
  }
  // With "--journal --export-pdf=o.pdf i" the line is refused and journal is expected to be false,
  // although the flag came first.
  EXPECT_EQ(line.help, c.help);
  EXPECT_EQ(line.version, c.version);
  EXPECT_EQ(line.journal, c.journal);
  EXPECT_EQ(line.asksForExport, c.exportKind.has_value());
  // A refused export must leave exportRequest empty while asksForExport stays true.
  if (c.exportKind && *c.error == '\0') {
    // An assertion that ends the test here, since the lines below dereference the optional.
    ASSERT_TRUE(line.exportRequest);
    EXPECT_EQ(line.exportRequest->kind, *c.exportKind);
    EXPECT_EQ(line.exportRequest->out, c.exportOut);
    EXPECT_EQ(line.exportRequest->files, c.exportFiles);
  } else {
    EXPECT_FALSE(line.exportRequest);
  }
  // What a refused line leaves in file is not pinned down: "a.lab.json b.lab.json" fails at its
  // second name, and the first may or may not be kept.
  if (*c.error == '\0') {
    EXPECT_EQ(line.file, c.file);
  }
}

// Expects acceptance with nothing asked for; the caller then fills in what the arguments should
// set.
LineCase Right(const char* name, std::vector<std::string> args) {
  LineCase c;
  c.name = name;
  c.args = std::move(args);
  return c;
}

// The reason must not be empty, because the test takes an empty one to mean that the line is
// accepted.
LineCase Wrong(const char* name, std::vector<std::string> args, const char* why) {
  LineCase c = Right(name, std::move(args));
  c.error = why;
  return c;
}

// Each name becomes part of a test's name, so it must be unique here and hold only letters, digits
// and underscores.
std::vector<LineCase> Cases() {
  std::vector<LineCase> cases;
  cases.push_back(Right("Nothing", {}));
  LineCase help = Right("Help", {"--help"});
  help.help = true;
  cases.push_back(help);
  LineCase shortHelp = Right("ShortHelp", {"-h"});
  shortHelp.help = true;
  cases.push_back(shortHelp);
  LineCase version = Right("Version", {"--version"});
  version.version = true;
  cases.push_back(version);
  LineCase journal = Right("Journal", {"--journal"});
  journal.journal = true;
  cases.push_back(journal);
  LineCase file = Right("File", {"ivanova.lab.json"});
  file.file = "ivanova.lab.json";
  cases.push_back(file);
  LineCase fileAndJournal = Right("FileAndJournal", {"a.lab.json", "--journal"});
  fileAndJournal.file = "a.lab.json";
  fileAndJournal.journal = true;
  cases.push_back(fileAndJournal);
  // After "--" a file may start with a dash.
  LineCase dashed = Right("DashedFileAfterTheEnd", {"--", "-odd.lab.json"});
  dashed.file = "-odd.lab.json";
  cases.push_back(dashed);
  // Qt's own options, with one dash or two, and their values, are Qt's.
  LineCase qt = Right("QtOptions", {"-platform", "offscreen", "--display", ":3", "-reverse",
                                    "-style=fusion", "x.lab.json", "-qwindowgeometry", "+0+0"});
  // "offscreen", ":3" and "+0+0" go with the options before them, "-reverse" takes no value and
  // "-style=fusion" carries its own, which leaves one argument to be the file.
  qt.file = "x.lab.json";
  cases.push_back(qt);

  LineCase pdf = Right("ExportPdf", {"--export-pdf", "out.pdf", "in.lab.json"});
  pdf.exportKind = ExportKind::Pdf;
  pdf.exportOut = "out.pdf";
  pdf.exportFiles = {"in.lab.json"};
  cases.push_back(pdf);
  LineCase csv = Right("ExportCsvWithEquals", {"--export-csv=out.csv", "in.lab.json"});
  csv.exportKind = ExportKind::Csv;
  csv.exportOut = "out.csv";
  csv.exportFiles = {"in.lab.json"};
  cases.push_back(csv);
  // The output's name may itself hold '='.
  LineCase equals = Right("ExportOutHoldingEquals", {"--export-pdf=a=b.pdf", "in.lab.json"});
  equals.exportKind = ExportKind::Pdf;
  // The split is at the first '=', so everything after "--export-pdf=" is the name, "a=b.pdf".
  equals.exportOut = "a=b.pdf";
  equals.exportFiles = {"in.lab.json"};
  cases.push_back(equals);
  // The class view: one journal or more after its output.
  LineCase classReport =
      Right("ClassReport", {"--class-report", "9b.pdf", "a.lab.json", "b.lab.json", "c.lab.json"});
  classReport.exportKind = ExportKind::ClassPdf;
  classReport.exportOut = "9b.pdf";
  classReport.exportFiles = {"a.lab.json", "b.lab.json", "c.lab.json"};
  cases.push_back(classReport);
  LineCase classCsv = Right("ClassCsvWithEquals", {"--class-csv=9b.csv", "a.lab.json"});
  classCsv.exportKind = ExportKind::ClassCsv;
  classCsv.exportOut = "9b.csv";
  classCsv.exportFiles = {"a.lab.json"};
  cases.push_back(classCsv);

  cases.push_back(Wrong("UnknownLong", {"--bogus"}, "неизвестный параметр «--bogus»"));
  cases.push_back(Wrong("UnknownShort", {"-x"}, "неизвестный параметр «-x»"));
  cases.push_back(Wrong("UnknownAfterAFile", {"a.lab.json", "--jurnal"}, "«--jurnal»"));
  // Not every Qt option may carry its value after '=': "-style=fusion" is accepted above, this one
  // is not.
  cases.push_back(Wrong("QtOptionWithEqualsItDoesNotRead", {"--platform=xcb"}, "«--platform=xcb»"));
  cases.push_back(Wrong("FlagWithAValue", {"--journal=yes"}, "«--journal» не принимает значения"));
  cases.push_back(Wrong("HelpWithAValue", {"--help=all"}, "«--help» не принимает значения"));
  cases.push_back(Wrong("QtValueMissing", {"-platform"}, "после «-platform» нужно значение"));
  cases.push_back(Wrong("TwoFiles", {"a.lab.json", "b.lab.json"}, "лишний аргумент «b.lab.json»"));
  // An error wins over a request for help, as with the standard tools.
  LineCase helpAndWrong = Wrong("HelpAndUnknown", {"--help", "--bogus"}, "«--bogus»");
  // The flag is still reported beside the error, so a caller has to look at the error first.
  helpAndWrong.help = true;
  cases.push_back(helpAndWrong);

  // Copied by value because the elements of an initializer list are const and each case is changed
  // below.
  for (LineCase c :
       {Wrong("ExportWithoutItsFiles", {"--export-pdf"}, "нужны два файла"),
        Wrong("ExportWithOneFile", {"--export-pdf", "out.pdf"}, "нужны два файла"),
        Wrong("ExportEmptyOut", {"--export-pdf=", "in.lab.json"}, "нужны два файла"),
        Wrong("ExportWithThreeFiles", {"--export-csv", "a", "b", "c"}, "нужны два файла"),
        Wrong("ExportNotFirst", {"in.lab.json", "--export-csv", "out.csv"}, "идёт первым"),
        Wrong("ExportWithTheJournal", {"--journal", "--export-pdf=o.pdf", "i"}, "идёт первым"),
        Wrong("ClassWithoutAJournal", {"--class-report", "9b.pdf"}, "журналы класса"),
        Wrong("ClassWithAnEmptyJournal", {"--class-csv", "9b.csv", ""}, "журналы класса"),
        Wrong("ClassNotFirst", {"a.lab.json", "--class-csv", "9b.csv"}, "идёт первым")}) {
    // Pdf serves for the CSV and class cases as well, since the kind is not compared when an error
    // is expected.
    c.exportKind = ExportKind::Pdf;  // asked for, but wrong
    cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Lines, CommandLineTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The usage names every form of the command line, and the help the usage.
TEST(CommandLineTexts, UsageAndHelpNameEveryForm) {
  const std::string usage = lab::UsageText();
  for (const char* form :
       {"--journal", "ЖУРНАЛ.lab.json", "--export-pdf ОТЧЁТ.pdf", "--export-csv ТАБЛИЦА.csv",
        "--class-report СВОДКА.pdf", "--class-csv СВОДКА.csv", "--help", "--version"})
    EXPECT_NE(usage.find(form), std::string::npos) << form;
  // The help must hold the usage word for word, as one unbroken piece.
  EXPECT_NE(lab::HelpText().find(usage), std::string::npos);
}

}  // namespace
