// A class's files: one spelling of a class, the order of the class list,
// unreadable files kept with their reason, and the class table's CSV.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "journal/file/class_csv.h"
#include "journal/file/class_files.h"
#include "journal/file/journal_file.h"
#include "tests/journal/file/qstring_print.h"

namespace lab::journal {
namespace {

struct ClassCase {
  const char* name;
  const char* written;
  const char* key;
};

class ClassKeyTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassKeyTest, OneSpellingForOneClass) {
  EXPECT_EQ(ClassKey(QString::fromUtf8(GetParam().written)), QString::fromUtf8(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, ClassKeyTest,
    testing::Values(ClassCase{"Spaced", "9 Б", "9Б"}, ClassCase{"Together", "9Б", "9Б"},
                    ClassCase{"SmallLetter", "9б", "9Б"}, ClassCase{"Hyphen", "9-б", "9Б"},
                    ClassCase{"Quoted", " 9 «Б» ", "9Б"}, ClassCase{"TwoDigits", "10а", "10А"},
                    ClassCase{"Latin", "9b", "9B"}, ClassCase{"Empty", "", ""},
                    ClassCase{"OnlyPunctuation", " - ", ""}),
    [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

class ClassFilesTest : public testing::Test {
 protected:
  QString Write(const QString& name, const Journal& journal) {
    return WriteBytes(name, JournalJson(journal));
  }
  QString WriteBytes(const QString& name, const QByteArray& bytes) {
    const QString path = dir_.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
  static Journal Pupil(const char* name, const char* className) {
    Journal j;
    j.pupil = name;
    j.className = className;
    j.rows = {{40, 45, 0.7, 19.5, std::nullopt}};
    return j;
  }
  QTemporaryDir dir_;
};

TEST_F(ClassFilesTest, ReadableOnesByClassThenNameTheOthersAfterThemAsGiven) {
  const QStringList paths = {
      WriteBytes("broken.lab.json", "{\"format\": "),
      Write("sidorov.lab.json", Pupil("Сидоров Иван", "10 а")),
      Write("petrova.lab.json", Pupil("Петрова Анна", "9б")),
      dir_.filePath("missing.lab.json"),
      Write("noclass.lab.json", Pupil("Алексеев Олег", "")),
      Write("ivanova.lab.json", Pupil("Иванова Мария", "9 Б")),
  };
  const std::vector<PupilFile> files = ReadClassFiles(paths);
  QStringList order, keys;
  for (const PupilFile& f : files) order << f.fileName, keys << f.classKey;
  // 9Б before 10А (by the number), the class's pupils by name, no class
  // last, then the unreadable ones in the order given.
  EXPECT_EQ(order, (QStringList{"ivanova.lab.json", "petrova.lab.json", "sidorov.lab.json",
                                "noclass.lab.json", "broken.lab.json", "missing.lab.json"}));
  EXPECT_EQ(keys, (QStringList{"9Б", "9Б", "10А", "", "", ""}));
  EXPECT_TRUE(files[0].journal && files[3].journal);
  EXPECT_FALSE(files[4].journal);
  EXPECT_TRUE(files[4].error.contains("broken.lab.json")) << files[4].error.toStdString();
  EXPECT_TRUE(files[5].error.contains("missing.lab.json")) << files[5].error.toStdString();
  EXPECT_EQ(files[0].summary.rows, 1);
  EXPECT_TRUE(AnyRead(files));
  EXPECT_FALSE(AnyRead(ReadClassFiles({paths[0], paths[3]})));
}

QStringList CsvLines(const QByteArray& csv) {
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(csv.endsWith("\r\n"));
  QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
  lines.removeLast();
  return lines;
}

// One pupil stopped at the landing and at the top at 40 cm/s and 45°: t
// +3.1197 % and +0.1735 % (mean 1.6466), L 19.5 against 19.2 (+1.5625 %),
// H 4.9 against 4.8 (+2.0833 %); the model: 0.7 s, 19.4667 cm (+1.3889 %),
// 0.34 s, 4.9333 cm (+2.7778 %). A pupil whose name and class start like
// formulas; a file that could not be read.
TEST_F(ClassFilesTest, TheTableFollowsTheJournalsCsvRules) {
  Journal good;
  good.pupil = "Иванова Мария";
  good.className = "9 Б";
  good.conclusions = "Сходится.";
  good.rows = {{40, 45, 0.7, 19.5, std::nullopt}, {40, 45, 0.34, std::nullopt, 4.9}};
  Journal formula;
  formula.pupil = "=HYPERLINK(\"x\")";
  formula.className = "+9в";
  const QStringList paths = {Write("ivanova.lab.json", good), Write("@evil.lab.json", formula),
                             WriteBytes("other.lab.json", R"({"format": "other", "version": 1})")};
  const std::vector<PupilFile> files = ReadClassFiles(paths);

  const QStringList ru = CsvLines(ClassCsv(files, QLocale(QLocale::Russian, QLocale::Russia)));
  ASSERT_EQ(ru.size(), 4);
  EXPECT_EQ(ru[0],
            "Файл;Ученик;Класс;Строк;Vo для углов, см/с;Углы (шаг 4);Скорости при 45° (шаг 8);"
            "Верхняя точка;Падение;Выводы;Δt, %;Δt модели, %;ΔL, %;ΔL модели, %;ΔH, %;"
            "ΔH модели, %;Строк далеко от модели;Не прочитан");
  EXPECT_EQ(ru[1],
            "ivanova.lab.json;Иванова Мария;9Б;2;40;45 (нет 15, 30, 60, 75);40 (нет 10, 20, 30);"
            "да;да;да;1,6;1,6;1,6;1,4;2,1;2,8;0;");
  EXPECT_EQ(ru[2], "'@evil.lab.json;\"'=HYPERLINK(\"\"x\"\")\";9В;0;;нет;нет;нет;нет;нет;;;;;;;0;");
  // The reason quotes the file's "format", so the field is quoted.
  EXPECT_TRUE(
      ru[3].startsWith("other.lab.json;;;;;;;;;;;;;;;;;\"Не удалось открыть журнал "
                       "«other.lab.json»"))
      << ru[3].toStdString();

  // Elsewhere a full stop and commas, quoted where a field holds one.
  const QStringList c = CsvLines(ClassCsv(files, QLocale::c()));
  EXPECT_EQ(c[1],
            "ivanova.lab.json,Иванова Мария,9Б,2,40,\"45 (нет 15, 30, 60, 75)\","
            "\"40 (нет 10, 20, 30)\",да,да,да,1.6,1.6,1.6,1.4,2.1,2.8,0,");
}

TEST_F(ClassFilesTest, TheTableIsWrittenWholeOrNotAtAll) {
  const std::vector<PupilFile> files = ReadClassFiles({Write("a.lab.json", Pupil("А", "9Б"))});
  const QString out = dir_.filePath("class.csv");
  EXPECT_EQ(ExportClassCsv(files, QLocale::c(), out), "");
  QFile written(out);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), ClassCsv(files, QLocale::c()));
  const QString error = ExportClassCsv(files, QLocale::c(), dir_.filePath("no/such/class.csv"));
  EXPECT_TRUE(error.startsWith("Не удалось сохранить")) << error.toStdString();
}

}  // namespace
}  // namespace lab::journal
