// The CSV export: the locale's separators, the header and rows, quoting and
// the formula guard.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <ostream>
#include <tuple>

#include "journal/file/journal_csv.h"
#include "journal/model/theory.h"
#include "tests/journal/file/qstring_print.h"

namespace lab::journal {
namespace {

QStringList Lines(const QByteArray& csv) {
  EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
  EXPECT_TRUE(csv.endsWith("\r\n"));
  QStringList lines = QString::fromUtf8(csv.mid(3)).split("\r\n");
  lines.removeLast();  // after the last CR LF
  return lines;
}

// The range 5 % above the theory's 19,2 cm, a stop at the top (its time
// compared with the rise's), a height below the theory (a minus that is no
// formula), and a time that needs no group separator.
Journal ThreeRows() {
  Journal j;
  j.pupil = "Иванова";
  j.className = "9Б";
  j.rows = {{40, 45, 0.7, 20.16, std::nullopt},
            {30, 60, 0.32, std::nullopt, 4.0},
            {1000, 45, 1234.5, 12000, std::nullopt}};
  return j;
}

struct LocaleCase {
  const char* name;
  QLocale locale;
  QStringList lines;
};

void PrintTo(const LocaleCase& c, std::ostream* os) { *os << c.name; }

const QStringList RussianLines = {
    "Vo, см/с;α, °;t, с;Момент;L, см;H, см;Δt, %;ΔL, %;ΔH, %;Фамилия, имя;Класс",
    "40;45;0,7;падение;20,16;;3,1;5,0;;Иванова;9Б",
    "30;60;0,32;верхняя точка;;4;2,6;;-1,2;Иванова;9Б",
    "1000;45;1234,5;падение;12000;;7174,4;0,0;;Иванова;9Б"};

class JournalCsvLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(JournalCsvLocale, FollowsTheLocale) {
  const QStringList lines = Lines(JournalCsv(ThreeRows(), GetParam().locale));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, JournalCsvLocale,
    ::testing::Values(
        LocaleCase{"Russian", QLocale(QLocale::Russian, QLocale::Russia), RussianLines},
        // A decimal comma too: the same.
        LocaleCase{"German", QLocale(QLocale::German, QLocale::Germany), RussianLines},
        LocaleCase{"C",
                   QLocale::c(),
                   {"\"Vo, см/с\",\"α, °\",\"t, с\",Момент,\"L, см\",\"H, см\",\"Δt, %\",\"ΔL, %\","
                    "\"ΔH, %\",\"Фамилия, имя\",Класс",
                    "40,45,0.7,падение,20.16,,3.1,5.0,,Иванова,9Б",
                    "30,60,0.32,верхняя точка,,4,2.6,,-1.2,Иванова,9Б",
                    "1000,45,1234.5,падение,12000,,7174.4,0.0,,Иванова,9Б"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text of the pupil's as typed, and its CSV field.
struct TextCase {
  const char* name;
  const char* typed;
  const char* field;
};

const TextCase TextCases[] = {
    {"Plain", "Петров", "Петров"},
    {"Formula", "=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
    {"Plus", "+79001234567", "'+79001234567"},
    {"Minus", "-1", "'-1"},
    {"At", "@SUM(A1)", "'@SUM(A1)"},
    {"Tab", "\tx", "'\tx"},
    {"CarriageReturn", "\rx", "\"'\rx\""},
    {"Separator", "Петров; Иванов", "\"Петров; Иванов\""},
    {"LineBreak", "два\nряда", "\"два\nряда\""},
    {"Quotes", "ученик \"А\"", "\"ученик \"\"А\"\"\""},
    {"SignAfterASpace", " =1", " =1"},  // only a text that starts with the sign runs
};

// The two texts the CSV repeats on every line: the pupil's name and the
// class, the last two fields.
enum class TextField { Pupil, Class };

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(TextField f, std::ostream* os) { *os << (f == TextField::Pupil ? "pupil" : "class"); }

class JournalCsvText : public ::testing::TestWithParam<std::tuple<TextField, TextCase>> {};

TEST_P(JournalCsvText, QuotesAndKeepsFormulasFromRunning) {
  const auto& [where, c] = GetParam();
  Journal j;
  (where == TextField::Pupil ? j.pupil : j.className) = c.typed;
  j.rows = {{40, 45, 0.7, std::nullopt, std::nullopt}};
  const QByteArray csv = JournalCsv(j, QLocale(QLocale::Russian, QLocale::Russia));
  const QByteArray end = where == TextField::Pupil ? QByteArray(";") + c.field + ";\r\n"
                                                   : QByteArray(";;") + c.field + "\r\n";
  EXPECT_TRUE(csv.endsWith(end)) << csv.constData();
}

INSTANTIATE_TEST_SUITE_P(Texts, JournalCsvText,
                         ::testing::Combine(::testing::Values(TextField::Pupil, TextField::Class),
                                            ::testing::ValuesIn(TextCases)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) == TextField::Pupil
                                                  ? "Pupil"
                                                  : "Class") +
                                  std::get<1>(info.param).name;
                         });

TEST(JournalCsv, OnlyTheHeaderWithoutRows) {
  EXPECT_EQ(Lines(JournalCsv(Journal{}, QLocale::c())).size(), 1);
}

TEST(JournalCsv, ExportWritesTheSameBytes) {
  QTemporaryDir dir;
  const QString path = dir.filePath("9Б.csv");
  const QLocale ru(QLocale::Russian, QLocale::Russia);
  ASSERT_EQ(ExportCsv(ThreeRows(), ru, path), "");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), JournalCsv(ThreeRows(), ru));
}

}  // namespace
}  // namespace lab::journal
