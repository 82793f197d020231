// The window keeps the journal within the file's limits, so that what it
// saves opens again: the name and class stop at their length, typing and
// pasting into the conclusions stop at theirs and the status bar says so,
// and a stop into a full journal adds no row and says why.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "journal/model/journal_limits.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"
#include "tests/support/input.h"

namespace lab_test {
namespace {

using lab::journal::JournalText;
using lab::journal::MaxLengthOf;

class JournalLimitsTest : public JournalTest {
 protected:
  QString Status() { return Journal().statusBar()->currentMessage(); }
};

void TypeCharacter(QWidget* field, const QString& text) {
  QTest::sendKeyEvent(QTest::KeyAction::Press, field, Qt::Key_unknown, text, Qt::NoModifier);
  QTest::sendKeyEvent(QTest::KeyAction::Release, field, Qt::Key_unknown, text, Qt::NoModifier);
}

TEST_F(JournalLimitsTest, TheNameAndClassStopAtTheirLength) {
  for (QLineEdit* field : {Journal().PupilField(), Journal().ClassField()}) {
    TypeInto(field, QString(310, QChar(u'Я')));
    EXPECT_EQ(field->text(), QString(300, QChar(u'Я')));
  }
  EXPECT_EQ(Journal().CurrentJournal().pupil.size(), 600u);  // 300 letters of two bytes
}

TEST_F(JournalLimitsTest, TypingIntoFullConclusionsIsRefusedAndSaid) {
  QPlainTextEdit* field = Journal().ConclusionsField();
  QApplication::clipboard()->setText(QString(19'999, QChar(u'ы')));
  field->setFocus();
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(field->toPlainText().size(), 19'999);
  EXPECT_EQ(Status(), "");
  TypeCharacter(field, "!");  // the last one that fits
  EXPECT_TRUE(field->toPlainText().endsWith('!'));
  TypeCharacter(field, "?");
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(field->toPlainText().size(), 20'000);
  EXPECT_EQ(Status(), "Выводы не длиннее 20 000 знаков: остальное не поместилось.");
  // A selection typed over makes its own room.
  QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
  TypeCharacter(field, "?");
  EXPECT_TRUE(field->toPlainText().endsWith('?'));
  EXPECT_EQ(field->toPlainText().size(), 20'000);
}

struct PasteCase {
  const char* name;
  QString before;  // in the field, the cursor at its end
  QString pasted;
  QString after;
  bool said;  // the status bar tells of the cut
};

void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }

class ConclusionsPaste : public JournalLimitsTest,
                         public ::testing::WithParamInterface<PasteCase> {};

TEST_P(ConclusionsPaste, KeepsWhatFits) {
  QPlainTextEdit* field = Journal().ConclusionsField();
  field->setPlainText(GetParam().before);
  field->moveCursor(QTextCursor::End);
  field->setFocus();
  QApplication::clipboard()->setText(GetParam().pasted);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->toPlainText(), GetParam().after);
  EXPECT_EQ(Status().contains("Выводы не длиннее 20 000 знаков"), GetParam().said);
}

const QString Emoji = QString::fromUtf8("\xF0\x9F\x98\x80");

INSTANTIATE_TEST_SUITE_P(
    Texts, ConclusionsPaste,
    ::testing::Values(
        PasteCase{"Fits", "а", "бв", "абв", false},
        PasteCase{"ExactlyFills", QString(19'998, 'x'), "yz", QString(19'998, 'x') + "yz", false},
        PasteCase{"CutAtTheLimit", QString(19'990, 'x'), QString(25'000, 'y'),
                  QString(19'990, 'x') + QString(10, 'y'), true},
        PasteCase{"NothingFits", QString(20'000, 'x'), "y", QString(20'000, 'x'), true},
        PasteCase{"NeverHalfAnEmoji", QString(19'999, 'x'), Emoji + Emoji, QString(19'999, 'x'),
                  true},
        PasteCase{"LineBreaksCountAsOne", QString(19'997, 'x'), "\n\n\n\n",
                  QString(19'997, 'x') + "\n\n\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JournalLimitsTest, AStopIntoAFullJournalAddsNoRowAndSaysWhy) {
  lab::journal::Journal full;
  full.rows.assign(lab::journal::MaxRows, lab::journal::Measurement{40, 45, 0.7, {}, {}});
  Journal().SetJournal(full, QString(), false);
  StopFlight("30", 10);
  EXPECT_EQ(Journal().Model()->rowCount(), 10'000);
  EXPECT_EQ(Status(),
            "Остановка не записана в журнал: в нём уже 10 000 строк, больше не помещается; "
            "сохраните журнал и создайте новый.");
  // One row fewer, and the stop is a row again.
  Journal().Model()->RemoveRowsAt({0});
  StopFlight("30", 10);
  ASSERT_EQ(Journal().Model()->rowCount(), 10'000);
  EXPECT_EQ(Journal().Model()->Rows().back().angle, 30);
}

}  // namespace
}  // namespace lab_test
