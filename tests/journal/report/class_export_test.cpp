// projectile-lab --class-report / --class-csv run as a program of its own,
// without a display, over a class's files with bad ones among them: the
// readable ones go in, the others are listed with their reason (in the
// output and on standard error), and only a class of which nothing could be
// read ends with status 2 and no output.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "journal/file/journal_file.h"
#include "pdf_tools.h"
#include "tests/support/wait.h"

namespace {

struct Outcome {
  int exitCode = -1;
  QString stderrText;
};

// Runs the export with a Russian locale and no display at all.
Outcome RunProbe(const QStringList& args) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  env.insert("LC_ALL", "ru_RU.UTF-8");
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(EXPORT_PROBE, args);
  if (!process.waitForFinished(lab_test::HangBoundMs) ||
      process.exitStatus() != QProcess::NormalExit)
    return {};
  return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

class ClassExport : public ::testing::Test {
 protected:
  void SetUp() override {
    // Three pupils of one class, its name written three ways; the first
    // with the whole of steps 2 and 3 at the defaults, as the model gives
    // them (0.7 s and 19.5 cm at the landing, 0.34 s and 4.9 cm at the top).
    Pupil("sidorov.lab.json", "Сидоров Иван", "9б",
          {{40, 45, 0.7, 19.5, std::nullopt}, {40, 45, 0.34, std::nullopt, 4.9}});
    Pupil("ivanova.lab.json", "Иванова Мария", "9 Б", {{40, 15, 0.28, 10.6, std::nullopt}});
    // Far from the model: stopped 0.2 s late and read 2.5 cm long.
    Pupil("petrova.lab.json", "Петрова Анна", "9Б", {{40, 45, 0.9, 22, std::nullopt}});
    Write("broken.lab.json", "{\"format\": \"projectile-lab-journal\", ");
    Write("other.lab.json", R"({"format": "something-else", "version": 1})");
    Write("notes.txt", "Не журнал, а заметки.");
    QDir(dir_.path()).mkdir("folder.lab.json");
  }
  void Pupil(const QString& name, const char* pupil, const char* className,
             std::vector<lab::journal::Measurement> rows) {
    lab::journal::Journal j;
    j.pupil = pupil;
    j.className = className;
    j.rows = std::move(rows);
    Write(name, lab::journal::JournalJson(j));
  }
  void Write(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QString Path(const QString& name) const { return dir_.filePath(name); }
  QStringList Paths(const QStringList& names) const {
    QStringList paths;
    for (const QString& n : names) paths << Path(n);
    return paths;
  }
  QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files, QDir::Name); }
  QByteArray Read(const QString& name) const {
    QFile f(Path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  const QStringList good_ = {"sidorov.lab.json", "ivanova.lab.json", "petrova.lab.json"};
  const QStringList bad_ = {"broken.lab.json", "missing.lab.json", "other.lab.json", "notes.txt",
                            "folder.lab.json"};
  QTemporaryDir dir_;
};

TEST_F(ClassExport, TheCsvHasAPupilALineTheBadFilesWithTheirReasons) {
  const QStringList inputs =
      Paths({"broken.lab.json", "sidorov.lab.json", "missing.lab.json", "ivanova.lab.json",
             "other.lab.json", "petrova.lab.json", "notes.txt", "folder.lab.json"});
  const Outcome outcome = RunProbe(QStringList{"--class-csv", Path("class.csv")} + inputs);
  EXPECT_EQ(outcome.exitCode, 0) << outcome.stderrText.toStdString();
  // Standard error names each file that could not be read, once.
  const QStringList said = outcome.stderrText.split('\n', Qt::SkipEmptyParts);
  EXPECT_EQ(said.size(), bad_.size()) << outcome.stderrText.toStdString();
  for (const QString& name : bad_)
    EXPECT_EQ(outcome.stderrText.count("«" + name + "»"), 1) << name.toStdString();

  const QByteArray csv = Read("class.csv");
  ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
  ASSERT_EQ(lines.takeLast(), "");
  ASSERT_EQ(lines.size(), 1 + 3 + 5);
  // One class, in the order of the class list; the bad files after it, in
  // the order given, each with the loader's reason in the last column.
  const auto fields = [&](int i) { return lines[i].split(';'); };
  EXPECT_EQ(fields(1).mid(0, 4), (QStringList{"ivanova.lab.json", "Иванова Мария", "9Б", "1"}));
  EXPECT_EQ(fields(2).mid(0, 4), (QStringList{"petrova.lab.json", "Петрова Анна", "9Б", "1"}));
  EXPECT_EQ(fields(3).mid(0, 4), (QStringList{"sidorov.lab.json", "Сидоров Иван", "9Б", "2"}));
  // The rows far from the model: Petrova's only.
  EXPECT_EQ(fields(1)[16], "0");
  EXPECT_EQ(fields(2)[16], "1");
  EXPECT_EQ(fields(3)[16], "0");
  // Sidorov measured what the model gives: his mean deviations are the
  // model's (t: +3.12 % and +0.17 %; L: 19.5 against the model's 19.47).
  EXPECT_EQ(fields(3).mid(10, 6), (QStringList{"1,6", "1,6", "1,6", "1,4", "2,1", "2,8"}));
  const QStringList badOrder = {"broken.lab.json", "missing.lab.json", "other.lab.json",
                                "notes.txt", "folder.lab.json"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(badOrder[i].toStdString());
    EXPECT_TRUE(lines[4 + i].startsWith(badOrder[i] + ";;;;"));
    EXPECT_TRUE(lines[4 + i].contains("Не удалось открыть журнал «" + badOrder[i] + "»"));
  }
}

TEST_F(ClassExport, TheReportNamesEveryPupilAndEveryFileLeftOut) {
  const Outcome outcome =
      RunProbe(QStringList{"--class-report", Path("class.pdf")} + Paths(good_ + bad_));
  EXPECT_EQ(outcome.exitCode, 0) << outcome.stderrText.toStdString();
  const QString text = lab_test::PdfText(Path("class.pdf"));
  for (const char* expected :
       {"Сводка по классу", "Иванова Мария", "Петрова Анна", "Сидоров Иван", "9Б",
        "Файлов: 8, прочитано: 3, не прочитано: 5", "верхняя точка", "! t, L"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n"
                                                            << text.toStdString();
  for (const QString& name : bad_)
    EXPECT_TRUE(text.contains("«" + name + "»")) << name.toStdString();
  EXPECT_FALSE(text.contains("9 Б"));  // one class, one spelling
}

struct BadCase {
  const char* name;
  QStringList args;     // OUT and FILEs as names in the test's folder
  const char* message;  // a part of what standard error says
};

class ClassExportBad : public ClassExport, public ::testing::WithParamInterface<BadCase> {};

TEST_P(ClassExportBad, ExitsWithTwoAMessageAndNoOutput) {
  QStringList args;
  for (const QString& a : GetParam().args) args << (a.startsWith("--") ? a : Path(a));
  const QStringList before = Files();
  const QByteArray journal = Read("sidorov.lab.json");
  const Outcome outcome = RunProbe(args);
  EXPECT_EQ(outcome.exitCode, 2);
  EXPECT_TRUE(outcome.stderrText.contains(QString::fromUtf8(GetParam().message)))
      << outcome.stderrText.toStdString();
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Read("sidorov.lab.json"), journal);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ClassExportBad,
    ::testing::Values(
        BadCase{"NothingReadable",
                {"--class-csv", "class.csv", "broken.lab.json", "missing.lab.json", "notes.txt"},
                "ни один журнал не прочитан"},
        BadCase{"NothingReadableForTheReport",
                {"--class-report", "class.pdf", "other.lab.json", "folder.lab.json"},
                "ни один журнал не прочитан"},
        BadCase{"NoJournalGiven", {"--class-report", "class.pdf"}, "--class-report СВОДКА.pdf"},
        BadCase{"OutputIsOneOfTheJournals",
                {"--class-csv", "sidorov.lab.json", "ivanova.lab.json", "sidorov.lab.json"},
                "это один из журналов"},
        BadCase{"OutputFolderMissing",
                {"--class-csv", "missing/class.csv", "ivanova.lab.json"},
                "Не удалось сохранить"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
