// The lab and its journal together, on what a row records: the moment of the
// flight each «стоп» tells (at the landing, at the top, in flight), the
// deviations that moment compares with the theory, the pupil's choice of
// another moment, and single ticks stepped after «стоп» that go on
// measuring the row's time until the flight runs again or is reset.

#include <QComboBox>
#include <QHeaderView>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include "tests/journal/window/journal_fixture.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"

namespace lab_test {
namespace {

using lab::StopMoment;
using lab::journal::JournalColumn;

class StopMomentTest : public JournalTest {
 protected:
  // «начало», «пуск», `ticks` ticks, «стоп» at the default launch (the
  // lab's timer ticks only as fired).
  void Stop(int ticks) { StopFlight("45", ticks); }
  // One «.» in the lab window: a single tick.
  void StepOnce() {
    QApplication::setActiveWindow(Lab().get());
    Lab()->Button1->setFocus();
    QTest::sendKeyEvent(QTest::KeyAction::Press, Lab()->Button1, Qt::Key_Period, ".",
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Release, Lab()->Button1, Qt::Key_Period, ".",
                        Qt::NoModifier);
  }
  // Picks a moment for a row in its cell's list, with the keyboard: F2
  // opens the list, the arrows move in it, Enter takes the choice.
  void PickMoment(int row, const QString& word) {
    QTableView* table = Journal().Table();
    QApplication::setActiveWindow(&Journal());
    const QModelIndex cell = Cell(row, JournalColumn::Moment);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(cell).center());
    QTest::keyClick(table, Qt::Key_F2);
    auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(list, nullptr) << "no list for the moment";
    const int wanted = list->findText(word);
    ASSERT_GE(wanted, 0) << word.toStdString();
    while (list->currentIndex() < wanted) QTest::keyClick(list, Qt::Key_Down);
    while (list->currentIndex() > wanted) QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    // The view commits the choice and closes the list once the key is done.
    EXPECT_TRUE(WaitFor([&] { return CellText(row, JournalColumn::Moment) == word; }));
  }
  // A key to the journal's table, as the pupil who turned to it presses it.
  void JournalKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(&Journal());
    Journal().Table()->setFocus();
    QTest::keyClick(Journal().Table(), key, modifiers);
  }
  void ClickHeading(JournalColumn column) {
    QApplication::setActiveWindow(&Journal());
    QHeaderView* header = Journal().Table()->horizontalHeader();
    const int at = static_cast<int>(column);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(at) + 5, header->height() / 2));
  }
  const lab::journal::Measurement& Row(int row) {
    return Journal().Model()->Rows()[static_cast<size_t>(row)];
  }
};

struct MomentCase {
  const char* name;
  int ticks;
  StopMoment moment;
  const char* word;
};

class StopMomentRows : public StopMomentTest, public ::testing::WithParamInterface<MomentCase> {};

// The default flight's top is tick 17 and its landing tick 35.
TEST_P(StopMomentRows, TheRowRecordsTheMomentOfItsStop) {
  const MomentCase& c = GetParam();
  Journal();
  Stop(c.ticks);
  ASSERT_EQ(Journal().Model()->rowCount(), 1);
  EXPECT_EQ(Row(0).moment, c.moment);
  EXPECT_EQ(CellText(0, JournalColumn::Moment), QString::fromUtf8(c.word));
  EXPECT_TRUE(Journal().statusBar()->currentMessage().contains(QString::fromUtf8(c.word)))
      << Journal().statusBar()->currentMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Stops, StopMomentRows,
    ::testing::Values(MomentCase{"AtTheLanding", 35, StopMoment::Landing, "падение"},
                      MomentCase{"AtTheTop", 17, StopMoment::Top, "верхняя точка"},
                      MomentCase{"ATickAfterTheTop", 18, StopMoment::Top, "верхняя точка"},
                      MomentCase{"InFlight", 10, StopMoment::InFlight, "в полёте"}),
    [](const auto& info) { return std::string(info.param.name); });

// A pupil who stops at the landing and types only H: the time is the whole
// flight's (+3.1 % at 0.7 s against 0.679 s), not the rise's (+106 %). Moved
// to «верхняя точка» by the pupil, the same row compares its time with the
// rise; «в полёте», nothing.
TEST_F(StopMomentTest, TheDeviationsFollowTheMomentThePupilMayChange) {
  Journal();
  Stop(35);
  TypeIntoCell(0, JournalColumn::Height, "4,9");
  EXPECT_EQ(CellText(0, JournalColumn::TimeDeviation), "+3,1");    // 0.7 / 0.6788
  EXPECT_EQ(CellText(0, JournalColumn::HeightDeviation), "+2,1");  // 4.9 / 4.8
  PickMoment(0, "верхняя точка");
  EXPECT_EQ(Row(0).moment, StopMoment::Top);
  // 0.7 s against the rise's 40 * sin 45° / (250/3) = 0.33941 s: +106.24 %.
  EXPECT_EQ(CellText(0, JournalColumn::TimeDeviation), "+106,2");
  EXPECT_EQ(CellText(0, JournalColumn::HeightDeviation), "+2,1");
  PickMoment(0, "в полёте");
  EXPECT_EQ(CellText(0, JournalColumn::TimeDeviation), "");
  EXPECT_EQ(CellText(0, JournalColumn::HeightDeviation), "");
  EXPECT_TRUE(Journal().isWindowModified());
}

// Stopped early and stepped to the top with «.»: the row's t is the
// readout's at each tick, its moment the flight's; the L typed meanwhile
// stays, and the status bar says what changed.
TEST_F(StopMomentTest, SingleTicksAfterTheStopMeasureTheRowsTime) {
  Journal();
  Stop(14);  // 0,28 s, on the way up
  ASSERT_EQ(Journal().Model()->rowCount(), 1);
  EXPECT_EQ(Row(0).moment, StopMoment::InFlight);
  TypeIntoCell(0, JournalColumn::Range, "9,5");
  for (int tick = 15; tick <= 17; ++tick) StepOnce();
  EXPECT_EQ(Lab()->Edit3->Text(), "0,34");
  EXPECT_EQ(Row(0).timeS, 0.34);
  EXPECT_EQ(Row(0).moment, StopMoment::Top);
  EXPECT_EQ(Row(0).rangeCm, 9.5);
  EXPECT_FALSE(Row(0).heightCm);
  EXPECT_EQ(CellText(0, JournalColumn::Time), "0,34");
  const QString status = Journal().statusBar()->currentMessage();
  EXPECT_TRUE(status.contains("0,34") && status.contains("по тактам после «стоп»"))
      << status.toStdString();
  EXPECT_EQ(Journal().Model()->rowCount(), 1);  // no new row

  // «начало»: the flight is reset; ticks no longer touch the row.
  QTest::mouseClick(Lab()->Button2, Qt::LeftButton);
  StepOnce();
  EXPECT_EQ(Row(0).timeS, 0.34);
}

// Once the pupil has typed the row's t, the ticks leave it alone; so they do
// after another stop has offered a new row, which they follow instead, and
// after the flight has run again.
TEST_F(StopMomentTest, ThePupilsTimeAndALaterStopEndTheFollowing) {
  Journal();
  Stop(30);
  TypeIntoCell(0, JournalColumn::Time, "0,68");
  StepOnce();
  EXPECT_EQ(Row(0).timeS, 0.68);

  QTest::mouseClick(Lab()->Button1, Qt::LeftButton);  // пуск, from 0,62 s
  Lab()->Timer1->Fire();
  QTest::mouseClick(Lab()->Button3, Qt::LeftButton);  // стоп at 0,64 s
  ASSERT_EQ(Journal().Model()->rowCount(), 2);
  for (int i = 0; i < 3; ++i) StepOnce();
  EXPECT_EQ(Row(0).timeS, 0.68);
  EXPECT_EQ(Row(1).timeS, 0.7);
  EXPECT_EQ(Row(1).moment, StopMoment::Landing);

  // Sorted by t, the new row moves up and is still the one followed.
  Journal().Model()->sort(static_cast<int>(JournalColumn::Time), Qt::DescendingOrder);
  ASSERT_EQ(Row(0).timeS, 0.7);
  StepOnce();
  EXPECT_EQ(Row(0).timeS, 0.72);
  EXPECT_EQ(Row(1).timeS, 0.68);
}

// The row a stop offered is still the one the ticks measure after the
// pupil sorts the rows, takes the sort back, deletes a row above it and
// takes that back: wherever it stands, it takes each tick's time.
TEST_F(StopMomentTest, TheFollowedRowIsFollowedThroughSortsDeletionsAndTheirUndo) {
  lab::journal::Journal earlier;
  earlier.rows = {{40, 45, 0.7, 19.5, std::nullopt}, {40, 30, 0.5, 16.5, std::nullopt}};
  Journal().SetJournal(earlier, QString(), false);
  Stop(14);  // 0,28 s: the third row
  ASSERT_EQ(Journal().Model()->rowCount(), 3);
  ASSERT_EQ(Row(2).timeS, 0.28);

  ClickHeading(JournalColumn::Time);  // by t: the stop's row first
  ASSERT_EQ(Row(0).timeS, 0.28);
  StepOnce();
  EXPECT_EQ(Row(0).timeS, 0.3);
  EXPECT_EQ(Row(1).timeS, 0.5);

  JournalKey(Qt::Key_Z, Qt::ControlModifier);  // the sort taken back
  ASSERT_EQ(Row(0).timeS, 0.7);
  StepOnce();
  EXPECT_EQ(Row(2).timeS, 0.32);
  EXPECT_EQ(Row(0).timeS, 0.7);

  // The first row deleted: the stop's row is the second now.
  QApplication::setActiveWindow(&Journal());
  QTableView* table = Journal().Table();
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(Cell(0, JournalColumn::Speed)).center());
  JournalKey(Qt::Key_Delete);
  ASSERT_EQ(Journal().Model()->rowCount(), 2);
  StepOnce();
  EXPECT_EQ(Row(1).timeS, 0.34);
  EXPECT_EQ(Row(1).moment, StopMoment::Top);

  JournalKey(Qt::Key_Z, Qt::ControlModifier);  // the row back above it
  ASSERT_EQ(Journal().Model()->rowCount(), 3);
  StepOnce();
  EXPECT_EQ(Row(2).timeS, 0.36);
  EXPECT_EQ(Row(0).timeS, 0.7);
  EXPECT_EQ(Row(1).timeS, 0.5);
}

// A moment the pupil picks ends the following, as a typed t does; taken
// back, the row has the moment the lab gave it again.
TEST_F(StopMomentTest, ThePupilsMomentEndsTheFollowingAndIsTakenBack) {
  Journal();
  Stop(14);
  ASSERT_EQ(Row(0).moment, StopMoment::InFlight);
  PickMoment(0, "верхняя точка");
  StepOnce();
  EXPECT_EQ(Row(0).timeS, 0.28);
  EXPECT_EQ(Row(0).moment, StopMoment::Top);
  JournalKey(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Row(0).moment, StopMoment::InFlight);
  EXPECT_EQ(CellText(0, JournalColumn::Moment), "в полёте");
  JournalKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Row(0).moment, StopMoment::Top);
}

}  // namespace
}  // namespace lab_test
