// Reading journal files: the round trip, the documented example and every
// kind of bad file.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "journal/file/journal_file.h"
#include "tests/journal/file/qstring_print.h"
#include "tests/support/case_name.h"

namespace lab::journal {
namespace {

// Every value here must be one ParseJournal accepts, since the round trip reads it back. Some sit
// near the limits: speed 1000 passes where BadCases has 1000.5 refused, and a height of 1e6 passes
// where RowNumberOfTheBadRow has 2e6 refused.
Journal Sample() {
  Journal j;
  j.pupil = "Иванова Мария";
  j.className = "9 «Б»";
  // The line feed, the tab and the quotes all have to be escaped inside a JSON string, so this
  // text comes back whole only if writing and reading agree on the escapes.
  j.conclusions = "Опыт согласуется с теорией.\nСкорость модели меньше: \"0,59\"\t= причина.";
  // The values are speed, angle, time, range and height in that order. The moment is left out and
  // so stays empty. The sum 0.1 + 0.2 is 0.30000000000000004, which a writer with fewer digits
  // would bring back as 0.3.
  j.rows = {{40, 45, 0.7, 19.5, std::nullopt},
            {40, 60, 0.42, std::nullopt, 14.5},
            {1000, -90, 1e6, -1e6, 1e6},
            {0.1 + 0.2, 1.0 / 3, 0.02, 0.0, -0.0},  // doubles that need all their digits
            {1e-300, 89.99999999999999, 0, std::nullopt, std::nullopt}};
  return j;
}

TEST(JournalFile, RoundTripKeepsEveryValueAndText) {
  const Journal journal = Sample();
  const LoadResult back = ParseJournal(JournalJson(journal), "a.lab.json");
  // An assertion that ends the test, because the optional is dereferenced below and must not be
  // empty there. The parser's own message is printed to say why.
  ASSERT_TRUE(back.journal) << back.error.toStdString();
  EXPECT_TRUE(back.error.isEmpty());
  EXPECT_EQ(*back.journal, journal);
  // The optional is compared directly with a journal. An empty optional equals no value, so a
  // refused file fails here as well as a changed one.
  EXPECT_EQ(ParseJournal(JournalJson(Journal{}), "empty.lab.json").journal, Journal{});

  // The same trip through the disk, under a name with a space and Cyrillic letters. The folder is
  // deleted when dir goes out of scope.
  QTemporaryDir dir;
  const QString path = dir.filePath("класс 9Б.lab.json");
  // SaveJournal answers with an error text, and an empty one means success.
  ASSERT_EQ(SaveJournal(journal, path), "");
  const LoadResult loaded = LoadJournal(path);
  ASSERT_TRUE(loaded.journal) << loaded.error.toStdString();
  EXPECT_EQ(*loaded.journal, journal);
}

TEST(JournalFile, WritesNumbersAsJsonNumbersAndNullForNotMeasured) {
  Journal journal;
  journal.rows = {{40, 45, 0.7, 19.5, std::nullopt}};
  // The checks below search the raw bytes, including the one space after each colon, so they
  // depend on the writer's layout as well as on its values.
  const QByteArray json = JournalJson(journal);
  EXPECT_TRUE(json.contains("\"speed\": 40")) << json.constData();
  EXPECT_TRUE(json.contains("\"time_s\": 0.7")) << json.constData();
  EXPECT_TRUE(json.contains("\"height_cm\": null")) << json.constData();
  EXPECT_TRUE(json.contains("\"format\": \"projectile-lab-journal\"")) << json.constData();
}

// The file as doc/journal-format.md shows it, written by hand.
TEST(JournalFile, ReadsTheDocumentedExample) {
  const QByteArray example = R"({"format": "projectile-lab-journal", "version": 1,
    "pupil": "Петров Пётр", "class": "9А", "conclusions": "",
    "rows": [{"speed": 40, "angle": 45, "time_s": 0.7, "range_cm": 19.5, "height_cm": null},
             {"speed": 40, "angle": 45, "time_s": 0.34, "range_cm": null, "height_cm": 4.8}]})";
  const LoadResult r = ParseJournal(example, "x.lab.json");
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  EXPECT_EQ(r.journal->pupil, "Петров Пётр");
  EXPECT_EQ(r.journal->className, "9А");
  ASSERT_EQ(r.journal->rows.size(), 2u);
  // The expected rows name no moment, as version 1 has no such field.
  EXPECT_EQ(r.journal->rows[0], (Measurement{40, 45, 0.7, 19.5, std::nullopt}));
  EXPECT_EQ(r.journal->rows[1], (Measurement{40, 45, 0.34, std::nullopt, 4.8}));
}

// Version 2 rows may say their moment; a row that does not records what its
// values tell, as every row of version 1 does. Written back, a row's moment
// is kept where it has one, and left out where it has none.
TEST(JournalFile, RowsOfVersionTwoKeepTheirMoment) {
  // The first row has a height and no range, yet says it landed. The last row has the same pattern
  // without a moment, and MomentOf takes it for the top. A reader that worked the moment out from
  // the values instead of keeping the given one would fail on the first row.
  const QByteArray example = R"({"format": "projectile-lab-journal", "version": 2,
    "pupil": "", "class": "", "conclusions": "",
    "rows": [{"speed": 40, "angle": 45, "time_s": 0.7, "range_cm": null, "height_cm": 4.9,
              "moment": "landing"},
             {"speed": 40, "angle": 45, "time_s": 0.34, "range_cm": null, "height_cm": 4.9,
              "moment": "top"},
             {"speed": 40, "angle": 45, "time_s": 0.2, "range_cm": null, "height_cm": null,
              "moment": "in_flight"},
             {"speed": 40, "angle": 45, "time_s": 0.34, "range_cm": null, "height_cm": 4.9}]})";
  const LoadResult r = ParseJournal(example, "x.lab.json");
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  ASSERT_EQ(r.journal->rows.size(), 4u);
  EXPECT_EQ(r.journal->rows[0].moment, lab::StopMoment::Landing);
  EXPECT_EQ(r.journal->rows[1].moment, lab::StopMoment::Top);
  EXPECT_EQ(r.journal->rows[2].moment, lab::StopMoment::InFlight);
  // The missing moment stays empty in the loaded row; it is MomentOf that derives one when asked.
  EXPECT_FALSE(r.journal->rows[3].moment);
  EXPECT_EQ(MomentOf(r.journal->rows[3]), lab::StopMoment::Top);  // a height, no range
  const QByteArray written = JournalJson(*r.journal);
  EXPECT_TRUE(written.contains("\"version\": 2"));
  // Four rows but three keys: the row without a moment must not gain one when written, not even as
  // null.
  EXPECT_EQ(written.count("\"moment\""), 3);
  const LoadResult back = ParseJournal(written, "x.lab.json");
  ASSERT_TRUE(back.journal) << back.error.toStdString();
  EXPECT_EQ(*back.journal, *r.journal);
}

// A valid file with one thing changed: `what` replaces `from` in it.
QByteArray ValidFile() {
  // With and the tests find their places in this text by exact bytes, so its spacing and line
  // breaks matter. A searched piece must not run across a line break, and the text must end in
  // "}]}" for the cases that add to the end.
  return R"({"format": "projectile-lab-journal", "version": 1, "pupil": "П", "class": "9А",
 "conclusions": "", "rows": [{"speed": 40, "angle": 45, "time_s": 0.7, "range_cm": 19.5,
 "height_cm": null}]})";
}

// The description also becomes the test's name, so no two cases may share one. An empty message
// matches any text, which leaves only the refusal and the start of the message checked.
struct BadCase {
  const char* what;
  QByteArray bytes;
  const char* message;  // a part of the Russian message
};

QByteArray With(const char* from, const char* to) {
  QByteArray bytes = ValidFile();
  // Without this check, a piece no longer found in ValidFile would leave the file valid and the
  // case would test nothing. It is EXPECT because ASSERT cannot be used in a function that returns
  // a value.
  EXPECT_TRUE(bytes.contains(from)) << from;
  return bytes.replace(from, to);
}

// GoogleTest finds this by argument type and shows the description in place of the struct's raw
// bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

// Each change aims at one reason for refusal and leaves the rest sound. The file cut short keeps
// 60 bytes, which end just after "pupil": and its space, so the Cyrillic letter is not split and
// the text is still UTF-8. The cases with an unknown or numeric moment first raise the version to
// 2, as in version 1 the field itself is refused.
std::vector<BadCase> BadCases() {
  // clang-format off
  const BadCase cases[] = {
      {"empty", "", "файл пуст"},
      {"blank", " \n\t ", "файл пуст"},
      {"invalid UTF-8", With("\"П\"", "\"\xD0\""), "UTF-8"},
      {"overlong UTF-8", With("\"П\"", "\"\xC0\xAF\""), "UTF-8"},
      {"not JSON", "format: projectile-lab-journal", "не JSON"},
      {"cut short", ValidFile().left(60), "не JSON"},
      {"trailing text", ValidFile() + "x", "не JSON"},
      {"an array", "[1, 2]", "не объект"},
      {"another format", With("projectile-lab-journal", "spreadsheet"), "не файл журнала"},
      {"no format", With("\"format\": \"projectile-lab-journal\",", ""), "не файл журнала"},
      {"a later version", With("\"version\": 1", "\"version\": 3"), "версии 3"},
      {"version as text", With("\"version\": 1", "\"version\": \"1\""), "без номера версии"},
      {"no version", With("\"version\": 1,", ""), "без номера версии"},
      {"missing field", With("\"class\": \"9А\",", ""), "нет поля «class»"},
      {"extra field", With("\"conclusions\"", "\"teacher\": \"\", \"conclusions\""),
       "лишнее поле «teacher»"},
      {"name not text", With("\"П\"", "7"), "поле «pupil» должно быть текстом"},
      {"rows not a list", With("[{", "{\"a\": [{").replace("}]}", "}]}}"), "списком"},
      {"row not an object", With("[{\"speed\"", "[7, {\"speed\""), "строка 1 — не объект"},
      {"row field missing", With("\"time_s\": 0.7,", ""), "в строке 1 нет поля «time_s»"},
      {"row field extra", With("\"angle\"", "\"mass\": 1, \"angle\""), "лишнее поле «mass»"},
      {"speed null", With("\"speed\": 40", "\"speed\": null"), "«speed» должно быть числом"},
      {"speed as text", With("\"speed\": 40", "\"speed\": \"40\""), "«speed» должно быть числом"},
      {"range as text", With("\"range_cm\": 19.5", "\"range_cm\": \"19,5\""),
       "«range_cm» должно быть числом или null"},
      {"speed 0", With("\"speed\": 40", "\"speed\": 0"), "в строке 1 скорость Vo должна быть больше 0"},
      {"speed too high", With("\"speed\": 40", "\"speed\": 1000.5"), "не больше 1000"},
      {"angle too steep", With("\"angle\": 45", "\"angle\": 91"), "угол α"},
      {"time below 0", With("\"time_s\": 0.7", "\"time_s\": -0.02"), "время t"},
      {"range too long", With("\"range_cm\": 19.5", "\"range_cm\": 1e7"), "дальность L"},
      {"height beyond double", With("\"height_cm\": null", "\"height_cm\": 1e400"), ""},
      // The moment came with version 2.
      {"moment in version 1", With("\"height_cm\": null", "\"height_cm\": null, \"moment\": \"top\""),
       "лишнее поле «moment»"},
      {"moment unknown",
       With("\"version\": 1", "\"version\": 2").replace("null}", "null, \"moment\": \"apex\"}"),
       "в строке 1 поле «moment» должно быть"},
      {"moment as number",
       With("\"version\": 1", "\"version\": 2").replace("null}", "null, \"moment\": 1}"),
       "поле «moment» должно быть"},
  };
  // clang-format on
  return {std::begin(cases), std::end(cases)};
}

class BadJournalFile : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadJournalFile, IsRefusedWithItsReason) {
  const BadCase& c = GetParam();
  // The %1 in the name must survive into the message. If the name were put in first and
  // QString::arg then ran over the result, it would be replaced.
  const LoadResult r = ParseJournal(c.bytes, "ученик %1.lab.json");
  EXPECT_FALSE(r.journal);
  const std::string message = r.error.toStdString();
  // Searching backwards from position 0 can match only at the very start, so this tests how the
  // message begins.
  EXPECT_EQ(message.rfind("Не удалось открыть журнал «ученик %1.lab.json»: ", 0), 0u) << message;
  EXPECT_NE(message.find(c.message), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(EachKind, BadJournalFile, ::testing::ValuesIn(BadCases()),
                         [](const auto& info) {
                           // GoogleTest names take only letters, digits and underscores, and the
                           // descriptions contain spaces and hyphens.
                           return lab_test::DescriptionName(info.param.what);
                         });

TEST(JournalFile, RowNumberOfTheBadRow) {
  QByteArray bytes = ValidFile();
  // "}]}" stands only at the end of the file, so this adds one row after the valid one. Its height
  // is the only bad value, and the message counts rows from 1.
  bytes.replace("}]}",
                "}, {\"speed\": 40, \"angle\": 45, \"time_s\": 0.7, \"range_cm\": null, "
                "\"height_cm\": 2e6}]}");
  EXPECT_TRUE(ParseJournal(bytes, "a").error.contains("в строке 2 высота H")) << bytes.constData();
}

// A journal file one byte past the size limit, valid JSON otherwise.
QByteArray OneByteTooBig() {
  QByteArray big = ValidFile();
  // The spaces go right after the opening brace, where JSON allows them. A file of 200 bytes would
  // get MaxJournalFileBytes - 199 of them, which makes the limit plus one.
  big.insert(1, QByteArray(MaxJournalFileBytes - big.size() + 1, ' '));
  return big;
}

TEST(JournalFile, OnlyTheSizeRefusesAFileOneBytePastTheLimit) {
  // Valid JSON padded to the limit is read; a byte more and only the size
  // refuses it.
  QByteArray big = OneByteTooBig();
  // Takes out one padding space, which leaves exactly the limit: that size is still accepted.
  big.remove(1, 1);
  EXPECT_TRUE(ParseJournal(big, "x").journal);
  EXPECT_TRUE(ParseJournal(OneByteTooBig(), "x").error.contains("больше 4 МБ"));
}

// What is no journal file, in a scratch folder that holds big.lab.json,
// a file one byte past the limit.
struct NotAJournalCase {
  const char* name;
  // A function and not a ready path, because the scratch folder exists only once the test runs.
  // The lambdas capture nothing, so they convert to this pointer.
  QString (*path)(const QTemporaryDir& dir);
  const char* reason;
};

void PrintTo(const NotAJournalCase& c, std::ostream* os) { *os << c.name; }

class NotAJournalFile : public ::testing::TestWithParam<NotAJournalCase> {};

TEST_P(NotAJournalFile, IsRefusedByLoad) {
  QTemporaryDir dir;
  QFile file(dir.filePath("big.lab.json"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(OneByteTooBig());
  // Closing writes out what QFile still buffers; LoadJournal must see the full size on disk.
  file.close();
  const QString path = GetParam().path(dir);
  const LoadResult r = LoadJournal(path);
  EXPECT_FALSE(r.journal) << path.toStdString();
  EXPECT_TRUE(r.error.contains(QString::fromUtf8(GetParam().reason))) << r.error.toStdString();
  // The message quotes the last part of the path alone, which for the folder is its own name and
  // for the device is "zero".
  EXPECT_TRUE(r.error.contains("«" + QFileInfo(path).fileName() + "»")) << r.error.toStdString();
}

// /dev/zero gives bytes without end and has no size to go by, so it has to be refused for its kind
// before it is read. The names are used as test names unchanged, so they must be free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Paths, NotAJournalFile,
    ::testing::Values(
        NotAJournalCase{"TooBig", [](const QTemporaryDir& d) { return d.filePath("big.lab.json"); },
                        "больше 4 МБ"},
        NotAJournalCase{"Missing",
                        [](const QTemporaryDir& d) { return d.filePath("none.lab.json"); },
                        "такого файла нет"},
        NotAJournalCase{"AFolder", [](const QTemporaryDir& d) { return d.path(); }, "это папка"},
        NotAJournalCase{"ADevice", [](const QTemporaryDir&) { return QString("/dev/zero"); },
                        "не обычный файл"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab::journal
