// projectile-lab --export-pdf / --export-csv run as a program of its own,
// without a display or a platform given: the exit code, the message on
// standard error and the output file for good and bad inputs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "journal/file/journal_file.h"
#include "pdf_tools.h"
#include "tests/support/full_disk.h"
#include "tests/support/wait.h"

namespace {

// The defaults stand for a run that hung, crashed or never started: -1 matches none of the codes
// the tests expect (0, 2 and 100), so such a run fails its test.
struct Outcome {
  int exitCode = -1;
  QString stderrText;
};

// Runs the export with a Russian locale and no display at all.
Outcome RunProbe(const QStringList& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The child inherits the test run's environment, so a display or platform set there has to be
  // taken out, or an export that needs one could still pass.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("LC_ALL", "ru_RU.UTF-8");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(EXPORT_PROBE, args);
  // waitForFinished also returns false when the program could not be started. After a crash
  // exitCode() means nothing, hence the exitStatus() check. A process still running past the bound
  // is killed when `process` is destroyed.
  if (!process.waitForFinished(lab_test::HangBoundMs) ||
      process.exitStatus() != QProcess::NormalExit)
    return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// Returns void because ASSERT_TRUE needs it; a failure leaves only this function, and SetUp goes
// on to the next file. The QFile closes at the end of the scope, so the bytes are flushed before a
// probe reads them.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    lab::journal::Journal j;
    j.pupil = "Петров Пётр";
    j.className = "9 «А»";
    j.rows = {{40, 45, 0.68, 19.5, 4.7}, {40, 30, 0.48, 16.5, std::nullopt}};
    // One good journal, then three inputs that are wrong in different ways: JSON cut off in the
    // middle, whole JSON with another format name, and text that is not JSON.
    Write(Path("good.lab.json"), lab::journal::JournalJson(j));
    Write(Path("broken.lab.json"), "{\"format\": \"projectile-lab-journal\", ");
    Write(Path("other.lab.json"), R"({"format": "something-else", "version": 1})");
    Write(Path("notes.txt"), "Не журнал, а заметки.");
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  // Sorted by name, so that two listings of the same files compare equal. Subfolders and hidden
  // files are not listed.
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }

  QTemporaryDir dir_;
};

TEST_F(ExportCommand, GoodJournalGivesPdfAndCsvInTheLocale) {
  const Outcome pdf = RunProbe({"--export-pdf", Path("out.pdf"), Path("good.lab.json")});
  EXPECT_EQ(pdf.exitCode, 0) << pdf.stderrText.toStdString();
  EXPECT_EQ(pdf.stderrText.toStdString(), "");
  const QString text = lab_test::PdfText(Path("out.pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("Петров Пётр"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("19,5")));

  const Outcome csv = RunProbe({"--export-csv", Path("out.csv"), Path("good.lab.json")});
  EXPECT_EQ(csv.exitCode, 0) << csv.stderrText.toStdString();
  QFile file(Path("out.csv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString table = QString::fromUtf8(file.readAll());
  // The semicolon checks the field separator too: with a decimal comma, a comma could not also
  // part the fields.
  EXPECT_TRUE(table.contains(QStringLiteral("19,5;"))) << table.toStdString();
}

struct BadCase {
  const char* name;
  QStringList args;     // OUT and FILE given as names in the test's folder
  const char* message;  // a part of what standard error says
};

class ExportCommandBad : public ExportCommand, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ExportCommandBad, ExitsWithTwoAMessageAndNoOutput) {
  QStringList args;
  // Options pass unchanged; other words become paths in the fixture's folder, so "missing/out.pdf"
  // points into a subfolder that SetUp does not create.
  for (const QString& a : GetParam().args) args << (a.startsWith("--") ? a : Path(a));
  const QStringList before = Files();
  // In the OutputIsTheJournal case the list of names would stay the same even if the table
  // overwrote good.lab.json, so its bytes are compared as well.
  const QByteArray journal = [&] {
    QFile f(Path("good.lab.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  const Outcome outcome = RunProbe(args);
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_TRUE(outcome.stderrText.contains(QString::fromUtf8(GetParam().message)))
      << outcome.stderrText.toStdString();
  EXPECT_EQ(Files(), before);
  QFile f(Path("good.lab.json"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), journal);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExportCommandBad,
    ::testing::Values(
        BadCase{"MissingFile", {"--export-pdf", "out.pdf", "absent.lab.json"}, "absent.lab.json"},
        BadCase{"BrokenJson", {"--export-pdf", "out.pdf", "broken.lab.json"}, "broken.lab.json"},
        BadCase{"OtherFormat", {"--export-csv", "out.csv", "other.lab.json"}, "other.lab.json"},
        BadCase{"NotAJournal", {"--export-csv", "out.csv", "notes.txt"}, "notes.txt"},
        BadCase{"NoJournalGiven", {"--export-pdf", "out.pdf"}, "--export-pdf ОТЧЁТ.pdf"},
        BadCase{"OptionNotFirst", {"good.lab.json", "--export-csv", "out.csv"}, "неверные"},
        BadCase{"OutputIsTheJournal",
                {"--export-csv", "good.lab.json", "good.lab.json"},
                "это сам журнал"},
        BadCase{"OutputFolderMissing",
                {"--export-pdf", "missing/out.pdf", "good.lab.json"},
                "Не удалось сохранить"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FullDiskExport {
  const char* name;
  const char* option;
  const char* output;
  const char* message;
};

// GoogleTest finds this by argument-dependent lookup. Without it the parameter is printed as the
// raw bytes of the struct, here pointer values that may change from run to run.
void PrintTo(const FullDiskExport& e, std::ostream* out) { *out << e.name; }

class ExportCommandFullDisk : public ExportCommand,
                              public ::testing::WithParamInterface<FullDiskExport> {};

// A table or report that does not fit the disk: status 2, the reason, and
// the old output file as it was (the table is smaller than Qt's write
// buffer: only its flush meets the full disk).
TEST_P(ExportCommandFullDisk, ExitsWithTwoAndKeepsTheOldFile) {
  lab_test::FullDisk disk(256);
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (it needs root)";
  const QString out = disk.FilePath(GetParam().output);
  const Outcome first = RunProbe({GetParam().option, out, Path("good.lab.json")});
  ASSERT_EQ(first.exitCode, 0) << first.stderrText.toStdString();
  QFile file(out);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray old = file.readAll();
  // Closed so that the open after the second export looks the name up again and reads whatever
  // file then stands there, even one that replaced the old.
  file.close();
  ASSERT_FALSE(old.isEmpty());
  // Filled only after the first export, which needs room to write the old file that the second
  // must leave intact.
  ASSERT_TRUE(disk.Fill());
  const Outcome outcome = RunProbe({GetParam().option, out, Path("good.lab.json")});
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_TRUE(outcome.stderrText.contains(QString::fromUtf8(GetParam().message)))
      << outcome.stderrText.toStdString();
  EXPECT_TRUE(outcome.stderrText.contains("нет места")) << outcome.stderrText.toStdString();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  EXPECT_EQ(disk.Files(), QStringList{GetParam().output});
}

INSTANTIATE_TEST_SUITE_P(
    Exports, ExportCommandFullDisk,
    ::testing::Values(FullDiskExport{"Csv", "--export-csv", "table.csv",
                                     "Не удалось сохранить таблицу CSV «table.csv»"},
                      FullDiskExport{"Pdf", "--export-pdf", "report.pdf",
                                     "Не удалось сохранить отчёт «report.pdf»"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ExportCommandArgs, OtherArgumentsAreNoExport) {
  // The probe's main returns 100 when RunExportCommand yields no code, which tells an empty
  // command line or an unrelated option from an export's 0 or 2.
  for (const QStringList& args : {QStringList{}, QStringList{"--journal"}})
    EXPECT_EQ(RunProbe(args).exitCode, 100) << args.join(' ').toStdString();
}

}  // namespace
