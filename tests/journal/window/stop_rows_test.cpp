// The lab and its journal together: a «стоп» offers the shown journal a row
// prefilled with what the program knows (never L or H), a stop outside the
// rows' limits says why and offers none, Ctrl+J shows the journal, and
// unsaved rows ask before the lab or the journal closes.

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>

#include "journal/file/journal_file.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/input.h"

namespace lab_test {
namespace {

using lab::journal::JournalColumn;

class StopRowsTest : public JournalTest {};

struct StopCase {
  const char* name;
  const char* angle;  // typed into the lab's angle field
  int ticks;
  bool offered;
  double angle_, timeS;
  const char* timeText;  // as the table shows it
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class AStop : public StopRowsTest, public ::testing::WithParamInterface<StopCase> {};

// After a first row, the stop's row comes below it, or none.
TEST_P(AStop, OffersARowWithWhatTheProgramKnows) {
  const StopCase& c = GetParam();
  Journal();
  StopFlight("45", 35);
  ASSERT_EQ(Journal().Model()->rowCount(), 1);
  StopFlight(c.angle, c.ticks);
  lab::journal::JournalWindow& journal = Journal();
  if (!c.offered) {
    EXPECT_EQ(journal.Model()->rowCount(), 1);
    EXPECT_TRUE(journal.statusBar()->currentMessage().contains(
        "записана в журнал: угол α должен быть от −90 до 90°."))
        << journal.statusBar()->currentMessage().toStdString();
    return;
  }
  ASSERT_EQ(journal.Model()->rowCount(), 2);
  const lab::journal::Measurement& row = journal.Model()->Rows().back();
  EXPECT_EQ(row.speed, 40);
  EXPECT_EQ(row.angle, c.angle_);
  EXPECT_EQ(row.timeS, c.timeS);
  EXPECT_FALSE(row.rangeCm.has_value());  // the pupil's to measure
  EXPECT_FALSE(row.heightCm.has_value());
  EXPECT_EQ(CellText(1, JournalColumn::Time), QString::fromUtf8(c.timeText));
  EXPECT_EQ(CellText(1, JournalColumn::Range), "");
  EXPECT_EQ(journal.Table()->currentIndex(), Cell(1, JournalColumn::Range));
  // Keys typed once the pupil turns to the journal go to that cell, not to
  // the field that had the focus before.
  EXPECT_EQ(journal.focusWidget(), journal.Table());
  EXPECT_TRUE(journal.isWindowModified());
}

INSTANTIATE_TEST_SUITE_P(Stops, AStop,
                         ::testing::Values(StopCase{"default launch at the landing", "45", 35, true,
                                                    45, 0.7, "0,7"},
                                           StopCase{"typed angle, stopped on the way", "30,5", 12,
                                                    true, 30.5, 0.24, "0,24"},
                                           StopCase{"at once", "90", 0, true, 90, 0, "0"},
                                           StopCase{"angle beyond 90°", "120", 5, false, 0, 0, ""}),
                         [](const auto& info) { return DescriptionName(info.param.name); });

TEST_F(StopRowsTest, WithTheJournalClosedAStopMakesNothing) {
  StopFlight("45", 10);
  EXPECT_EQ(Listener().Window(), nullptr);  // no journal window, no chart built
  // The lab looks as a lab without a listener after the same flight.
  {
    LabWindow bare;
    TypeInto(bare->Edit2, "45");
    QTest::mouseClick(bare->Button2, Qt::LeftButton);
    QTest::mouseClick(bare->Button1, Qt::LeftButton);
    for (int i = 0; i < 10; ++i) bare->Timer1->Fire();
    QTest::mouseClick(bare->Button3, Qt::LeftButton);
    const QImage bareLab = bare->grab().toImage();
    QApplication::setActiveWindow(Lab().get());  // each with its focus mark
    EXPECT_EQ(Lab()->grab().toImage(), bareLab);
  }
  Journal().close();  // nothing in it: no question
  EXPECT_TRUE(boxes_.Boxes().empty());
  StopFlight("45", 10);
  EXPECT_EQ(Listener().Window()->Model()->rowCount(), 0);
}

TEST_F(StopRowsTest, CtrlJShowsTheOneJournalWindow) {
  lab::journal::JournalWindow* first = &Journal();
  EXPECT_TRUE(first->isVisible());
  EXPECT_TRUE(first->windowTitle().startsWith("Журнал измерений"));
  // The lab's scale where the theory's curves are, and the theory in the
  // theory screen's words: its last two paragraphs, spaces as plain ones.
  const QString note = first->findChild<QLabel*>("ScaleNote")->text();
  EXPECT_TRUE(note.contains("83⅓ см/с²"));
  const QStringList theory = Lab()->Label27->Caption().split('\n');
  ASSERT_EQ(theory.size(), 4);
  for (QString paragraph : {theory[2], theory[3]}) {
    paragraph.replace(QChar(0x00A0), ' ').remove(QChar(0x2060));
    EXPECT_TRUE(QString(note).replace(QChar(0x00A0), ' ').contains(paragraph))
        << paragraph.toStdString();
  }
  QApplication::setActiveWindow(Lab().get());
  QTest::keyClick(Lab().get(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(Listener().Window(), first);
}

struct CloseCase {
  const char* name;
  QMessageBox::StandardButton answer;
  bool labCloses;
  int rowsInFile;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class UnsavedRows : public StopRowsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(UnsavedRows, AskBeforeTheLabCloses) {
  const CloseCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath("work.lab.json");
  Journal();
  StopFlight("45", 35);
  ASSERT_TRUE(Journal().SaveTo(path));
  EXPECT_FALSE(Journal().isWindowModified());
  StopFlight("30", 20);
  EXPECT_TRUE(RecoveryCopyExists());
  buttonTexts_.clear();
  AnswerWith(c.answer);
  QTest::mouseClick(Lab()->Button5, Qt::LeftButton);  // выход
  ASSERT_EQ(buttonTexts_.size(), 1u);
  EXPECT_EQ(buttonTexts_[0].size(), 3);
  for (const char* text : {"Сохранить", "Не сохранять", "Отмена"})
    EXPECT_TRUE(buttonTexts_[0].contains(QString::fromUtf8(text))) << text;
  EXPECT_EQ(Lab()->isVisible(), !c.labCloses);
  EXPECT_EQ(Listener().Window()->isVisible(), !c.labCloses);
  const lab::journal::LoadResult saved = lab::journal::LoadJournal(path);
  ASSERT_TRUE(saved.journal) << saved.error.toStdString();
  EXPECT_EQ(saved.journal->rows.size(), static_cast<size_t>(c.rowsInFile));
  // Saved or given up, the work needs no recovery copy; kept, it does.
  EXPECT_EQ(RecoveryCopyExists(), !c.labCloses);
  // Closed without a question once there is nothing unsaved.
  if (!c.labCloses) {
    Journal().SaveTo(path);
    buttonTexts_.clear();
    QTest::mouseClick(Lab()->Button5, Qt::LeftButton);
    EXPECT_TRUE(buttonTexts_.empty());
    EXPECT_FALSE(Lab()->isVisible());
  }
  Journal().SetJournal({}, QString(), false);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsavedRows,
                         ::testing::Values(CloseCase{"save", QMessageBox::Save, true, 2},
                                           CloseCase{"don't save", QMessageBox::Discard, true, 1},
                                           CloseCase{"cancel", QMessageBox::Cancel, false, 1}),
                         [](const auto& info) { return DescriptionName(info.param.name); });

TEST_F(StopRowsTest, ClosingTheJournalWithUnsavedRowsAsksToo) {
  Journal();
  StopFlight("45", 35);
  AnswerWith(QMessageBox::Cancel);
  Journal().close();
  EXPECT_TRUE(Listener().Window()->isVisible());
  EXPECT_EQ(Listener().Window()->Model()->rowCount(), 1);
  AnswerWith(QMessageBox::Discard);
  Listener().Window()->close();
  EXPECT_FALSE(Listener().Window()->isVisible());
  EXPECT_EQ(Listener().Window()->Model()->rowCount(), 0);
  EXPECT_FALSE(RecoveryCopyExists());
}

}  // namespace
}  // namespace lab_test
