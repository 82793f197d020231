// A journal file means one thing: what a lenient reader would let through or
// guess at is refused, each with its own reason (raw control characters, a
// repeated key, half a surrogate pair, texts and rows past the format's
// limits, numbers no double holds with their row); what strict JSON allows
// is read. And every journal within the limits, however long its numbers
// and texts, saves into a file that opens again.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "journal/file/journal_file.h"
#include "journal/model/journal_limits.h"
#include "tests/journal/file/qstring_print.h"

namespace lab::journal {
namespace {

// A valid file with `texts` in place of its three texts and `rows` in
// place of its one row; the rows start on the file's second line.
QByteArray File(const QByteArray& texts, const QByteArray& rows) {
  return R"({"format": "projectile-lab-journal", "version": 1, )" + texts + R"(,
 "rows": [)" +
         rows + "]}";
}

// The members stand without braces or a closing comma, so a case can append one more, as
// RepeatedTopKey does with a second "pupil".
const QByteArray Texts = R"("pupil": "П", "class": "9А", "conclusions": "")";
const QByteArray Row =
    R"({"speed": 40, "angle": 45, "time_s": 0.7, "range_cm": 19.5, "height_cm": null})";

// WithTexts and WithRows each keep the other half valid, so a refusal can only come from the part
// the case supplies.
QByteArray WithTexts(const QByteArray& texts) { return File(texts, Row); }
QByteArray WithRows(const QByteArray& rows) { return File(Texts, rows); }
// `between` goes in front of each part but the first: Repeat(Row, 2, ",") gives two rows with one
// comma, and none trails at the end. Zero times gives an empty array.
QByteArray Repeat(const QByteArray& part, int times, const QByteArray& between = {}) {
  QByteArray out;
  for (int i = 0; i < times; ++i) out += (i ? between : QByteArray()) + part;
  return out;
}
QByteArray Pupil(const QByteArray& name) {
  return R"("pupil": ")" + name + R"(", "class": "", "conclusions": "")";
}
// Works on a copy, since replace changes the array in place. A `from` that does not match Row byte
// for byte changes nothing, and the case would then test the valid row; after an edit of Row,
// check the texts that the cases replace.
QByteArray RowWith(const char* from, const char* to) { return QByteArray(Row).replace(from, to); }

struct RefusedCase {
  const char* name;
  QByteArray bytes;
  const char* message;  // what the sentence says after the file's name
};

// Prints the name alone, because the bytes of a case can run to a million characters.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class StrictReading : public ::testing::TestWithParam<RefusedCase> {};

// The whole sentence is compared, not a part of it, so a right refusal with a wrong reason, row or
// line number fails too.
TEST_P(StrictReading, IsRefusedWithItsOwnReason) {
  const LoadResult r = ParseJournal(GetParam().bytes, "a.lab.json");
  EXPECT_FALSE(r.journal);
  EXPECT_EQ(r.error.toStdString(),
            "Не удалось открыть журнал «a.lab.json»: " + std::string(GetParam().message) + ".");
}

const QByteArray Emoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

// Lengths count UTF-16 units after decoding, not bytes: 301 two-byte letters are 301, 151 emojis
// are 302, and 20,001 escaped line breaks are 20,001 though they take 40,002 bytes. RawNulInAName
// passes its length, 4 + 1 + 4 = 9, because the array would otherwise end at the NUL. -18e307 is
// -1.8e308, just past the largest double (about 1.798e308), and -0.00001e-320 is -1e-325, which
// would round to zero. Cases that put good rows first check that the reported row number counts
// from 1.
INSTANTIATE_TEST_SUITE_P(
    Files, StrictReading,
    ::testing::Values(
        RefusedCase{"RawNulInAName", WithTexts(Pupil(QByteArray("Пе\0тя", 9))),
                    "в тексте стоит управляющий символ с кодом 0, который JSON записывает "
                    "только как \\u0000 (в строке файла 1)"},
        RefusedCase{"RawEscapeInTheConclusions",
                    WithTexts(R"("pupil": "", "class": "", "conclusions": "a)"
                              "\x1B"
                              R"([31m")"),
                    "в тексте стоит управляющий символ с кодом 27, который JSON записывает "
                    "только как \\u001b (в строке файла 1)"},
        RefusedCase{"RawLineBreakInAText", WithTexts(Pupil("Петров\nПётр")),
                    "в тексте стоит управляющий символ с кодом 10, который JSON записывает "
                    "только как \\u000a (в строке файла 1)"},
        RefusedCase{"RawTabOnTheSecondLine", WithRows(Row + ",\n" + RowWith("19.5", "\"\t\"")),
                    "в тексте стоит управляющий символ с кодом 9, который JSON записывает "
                    "только как \\u0009 (в строке файла 3)"},
        RefusedCase{"RepeatedTopKey", WithTexts(Texts + R"(, "pupil": "Другой")"),
                    "поле «pupil» повторяется"},
        RefusedCase{"RepeatedRowKey",
                    WithRows(Row + ", " + RowWith("\"speed\": 40", "\"speed\": 40, \"speed\": 50")),
                    "в строке 2 поле «speed» повторяется"},
        RefusedCase{"LoneHighSurrogate", WithTexts(Pupil(R"(a\ud83d)")),
                    "в тексте половина суррогатной пары \\ud83d без второй половины (в строке "
                    "файла 1)"},
        RefusedCase{"LoneLowSurrogate", WithTexts(Pupil(R"(\uDE00a)")),
                    "в тексте половина суррогатной пары \\ude00 без второй половины (в строке "
                    "файла 1)"},
        RefusedCase{"HighSurrogateBeforeALetter", WithTexts(Pupil(R"(\ud83d\u0041)")),
                    "в тексте половина суррогатной пары \\ud83d без второй половины (в строке "
                    "файла 1)"},
        RefusedCase{"TwoHighSurrogates", WithTexts(Pupil(R"(\ud83d\ud83d)")),
                    "в тексте половина суррогатной пары \\ud83d без второй половины (в строке "
                    "файла 1)"},
        RefusedCase{"NameOneCharacterTooLong", WithTexts(Pupil(Repeat("Я", 301))),
                    "в поле «pupil» имя ученика длиннее 300 знаков (их 301)"},
        RefusedCase{"NameOfEmojisTooLong", WithTexts(Pupil(Repeat(Emoji, 151))),
                    "в поле «pupil» имя ученика длиннее 300 знаков (их 302)"},
        RefusedCase{"NameOfAMillionCharacters", WithTexts(Pupil(Repeat("x", 1'000'000))),
                    "в поле «pupil» имя ученика длиннее 300 знаков (их 1 000 000)"},
        RefusedCase{
            "ClassTooLong",
            WithTexts(R"("pupil": "", "class": ")" + Repeat("9", 301) + R"(", "conclusions": "")"),
            "в поле «class» класс длиннее 300 знаков (их 301)"},
        RefusedCase{"ConclusionsTooLong",
                    WithTexts(R"("pupil": "", "class": "", "conclusions": ")" +
                              Repeat(R"(\n)", 20'001) + "\""),
                    "в поле «conclusions» выводы длиннее 20 000 знаков (их 20 001)"},
        RefusedCase{"OneRowTooMany", WithRows(Repeat(Row, 10'001, ",")),
                    "в журнале больше 10 000 строк (их 10 001)"},
        RefusedCase{"HeightBeyondEveryDouble",
                    WithRows(Row + ", " + RowWith("\"height_cm\": null", "\"height_cm\": 1e400")),
                    "в строке 2 высота H должна быть от −1000000 до 1000000 см"},
        RefusedCase{"SpeedBeyondEveryDoubleBelowZero",
                    WithRows(RowWith("\"speed\": 40", "\"speed\": -18e307")),
                    "в строке 1 скорость Vo должна быть больше 0 и не больше 1000 см/с"},
        RefusedCase{"RangeCloserToZeroThanAnyDouble",
                    WithRows(Repeat(Row, 2, ",") + "," +
                             RowWith("\"range_cm\": 19.5", "\"range_cm\": -0.00001e-320")),
                    "в строке 3 в поле «range_cm» число -0.00001e-320 ближе к нулю, чем "
                    "программа может прочесть"},
        RefusedCase{"VersionBeyondEveryDouble",
                    QByteArray(R"({"format": "projectile-lab-journal", "version": 1e400})"),
                    "файл журнала версии 1e400, а эта программа читает версии 1–2"},
        RefusedCase{"NestedDeeperThanAJournal", WithRows(Repeat("[", 40) + Repeat("]", 40)),
                    "JSON вложен глубже, чем бывает журнал (в строке файла 2)"},
        RefusedCase{"ByteOrderMark", "\xEF\xBB\xBF" + WithRows(Row),
                    "это не JSON или JSON с ошибкой (в строке файла 1)"},
        RefusedCase{"LeadingZero", WithRows(RowWith("\"speed\": 40", "\"speed\": 040")),
                    "это не JSON или JSON с ошибкой (в строке файла 2)"},
        RefusedCase{"PointWithoutDigits", WithRows(RowWith("0.7", "1.")),
                    "это не JSON или JSON с ошибкой (в строке файла 2)"},
        RefusedCase{"UnknownEscape", WithTexts(Pupil(R"(a\x41)")),
                    "это не JSON или JSON с ошибкой (в строке файла 1)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadCase {
  const char* name;
  QByteArray bytes;
  std::string pupil;  // as read
  // Expected number of rows, which shows that a valid but unusual text did not cost the journal
  // its rows.
  std::size_t rows;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

class StrictButValid : public ::testing::TestWithParam<ReadCase> {};

// The ASSERT has to come first: the lines after it dereference the journal, and on a refusal it
// prints the parser's reason.
TEST_P(StrictButValid, IsRead) {
  const LoadResult r = ParseJournal(GetParam().bytes, "a.lab.json");
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  EXPECT_EQ(r.journal->pupil, GetParam().pupil);
  EXPECT_EQ(r.journal->rows.size(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Files, StrictButValid,
    ::testing::Values(
        ReadCase{"EscapedControlCharacters", WithTexts(Pupil(R"(a\u0000b\u001Bc\t)")),
                 std::string("a\0b\x1B"
                             "c\t",
                             6),
                 1},
        ReadCase{"EscapedSurrogatePair", WithTexts(Pupil(R"(\ud83d\ude00!)")), "\xF0\x9F\x98\x80!",
                 1},
        ReadCase{"EveryEscape", WithTexts(Pupil(R"(\"\\\/\b\f\n\r\t)")), "\"\\/\b\f\n\r\t", 1},
        ReadCase{"NameAtItsLimit", WithTexts(Pupil(Repeat("Я", 300))),
                 Repeat("Я", 300).toStdString(), 1},
        ReadCase{"EmojisAtTheLimit", WithTexts(Pupil(Repeat(Emoji, 150))),
                 Repeat(Emoji, 150).toStdString(), 1},
        ReadCase{"RowsAtTheLimit", WithRows(Repeat(Row, 10'000, ",\n")), "П", 10'000},
        ReadCase{"NoRows", WithRows(""), "П", 0},
        ReadCase{"DenormalHeight",
                 WithRows(RowWith("\"height_cm\": null", "\"height_cm\": 1e-310")), "П", 1},
        ReadCase{"ExponentsAndSigns",
                 WithRows(RowWith("\"angle\": 45", "\"angle\": -4.5E+1").replace("0.7", "7e-1")),
                 "П", 1}),
    [](const auto& info) { return std::string(info.param.name); });

// StrictButValid only shows that such numbers are accepted; here their values are compared
// exactly, with no tolerance. 0.1 + 0.2 is the double written as 0.30000000000000004, a neighbour
// of 0.3, so a reader that is off by one last bit fails.
TEST(StrictReadingNumbers, ReadToTheNearestDouble) {
  const LoadResult r =
      ParseJournal(WithRows(RowWith("\"angle\": 45", "\"angle\": -4.5E+1")
                                .replace("0.7", "7e-1")
                                .replace("19.5", "0.30000000000000004")
                                .replace("\"height_cm\": null", "\"height_cm\": 1e-310")),
                   "a.lab.json");
  ASSERT_TRUE(r.journal) << r.error.toStdString();
  const Measurement& row = r.journal->rows.at(0);
  EXPECT_EQ(row.angle, -45.0);
  EXPECT_EQ(row.timeS, 0.7);
  EXPECT_EQ(row.rangeCm, 0.1 + 0.2);
  EXPECT_EQ(row.heightCm, 1e-310);
}

// The largest journal the program can hold: every row at its limit with the
// longest numbers and the longest moment, every text at its limit with the
// characters the file writes longest (a control character, as \u0001).
Journal LargestJournal() {
  Journal j;
  // Each \x01 is one character against the limit but six bytes in the file: 300 of them take 1,800
  // bytes, and conclusions of 20,000 take 120,000.
  j.pupil = std::string(MaxLengthOf(JournalText::Pupil), '\x01');
  j.className = std::string(MaxLengthOf(JournalText::Class), '\x01');
  j.conclusions = std::string(MaxLengthOf(JournalText::Conclusions), '\x01');
  // Seventeen significant digits, a sign and a three-digit exponent make -1.2345678901234567e-300
  // 24 characters long. The speed has no minus because the reader refuses a speed that is not
  // above 0.
  const Measurement longest{1.2345678901234567e-300,  -89.99999999999997,
                            1.2345678901234567e-300,  -1.2345678901234567e-300,
                            -1.2345678901234567e-300, lab::StopMoment::InFlight};
  j.rows.assign(MaxRows, longest);
  return j;
}

// Guards the reader against a limit on size that is tighter than what the writer can produce. If a
// text or row limit is raised, this test grows with it, as LargestJournal takes its sizes from the
// same constants.
TEST(JournalLimits, TheLargestJournalSavesAndOpensAgain) {
  QTemporaryDir dir;
  const QString path = dir.filePath("largest.lab.json");
  const Journal largest = LargestJournal();
  ASSERT_EQ(SaveJournal(largest, path), "");
  const LoadResult back = LoadJournal(path);
  ASSERT_TRUE(back.journal) << back.error.toStdString();
  // Exact equality is fair here: 17 significant digits are enough for any double to come back
  // unchanged.
  EXPECT_TRUE(*back.journal == largest);
}

struct OverLimitCase {
  const char* name;
  Journal journal;
  // Stands between the file's name and the closing sentence about the old file, without its own
  // full stop.
  const char* message;
};

void PrintTo(const OverLimitCase& c, std::ostream* out) { *out << c.name; }

// TextOf gives access to the chosen text inside `j`, so the assignment changes the journal itself.
// The other texts and the rows stay empty, which leaves one broken limit per case; for the pupil's
// name that is 300 + 1 = 301 characters.
Journal WithOneMore(JournalText text) {
  Journal j;
  TextOf(j, text) = std::string(MaxLengthOf(text) + 1, 'a');
  return j;
}

class JournalPastItsLimits : public ::testing::TestWithParam<OverLimitCase> {};

// The writer refuses what the reader would: no file is written.
TEST_P(JournalPastItsLimits, IsNotSaved) {
  // The folder starts empty, so any file at `path` afterwards must come from the refused save.
  QTemporaryDir dir;
  const QString path = dir.filePath("work.lab.json");
  EXPECT_EQ(SaveJournal(GetParam().journal, path).toStdString(),
            "Не удалось сохранить журнал «work.lab.json»: " + std::string(GetParam().message) +
                ". Прежний файл, если он был, не изменён.");
  EXPECT_FALSE(QFile::exists(path));
}

// The reasons match those the reader gives in StrictReading, less the part that names the field.
// The Rows journal comes from a lambda called on the spot, as filling 10,001 rows takes statements
// and not one expression.
INSTANTIATE_TEST_SUITE_P(
    Journals, JournalPastItsLimits,
    ::testing::Values(OverLimitCase{"Name", WithOneMore(JournalText::Pupil),
                                    "имя ученика длиннее 300 знаков (их 301)"},
                      OverLimitCase{"Class", WithOneMore(JournalText::Class),
                                    "класс длиннее 300 знаков (их 301)"},
                      OverLimitCase{"Conclusions", WithOneMore(JournalText::Conclusions),
                                    "выводы длиннее 20 000 знаков (их 20 001)"},
                      OverLimitCase{"Rows",
                                    [] {
                                      Journal j;
                                      j.rows.assign(MaxRows + 1, Measurement{40, 45, 0.7, {}, {}});
                                      return j;
                                    }(),
                                    "в журнале больше 10 000 строк (их 10 001)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab::journal
