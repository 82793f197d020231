// Undo and redo in the journal with the pupil's keys: Ctrl+Z and
// Ctrl+Shift+Z (and the «Правка» menu) take back and bring back an edited
// value, a deletion of several rows as one step, and a sort, the heading's
// arrow with it; a stop's row stays where it is; a new journal forgets the
// steps. The sort menu sorts from the keyboard, on either layout.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include "journal/charts/graph_chart.h"
#include "journal/window/graph_panel.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

using lab::journal::JournalColumn;
using lab::journal::Measurement;

// Four rows at 40 cm/s as measured, in the order a pupil took them.
const std::vector<Measurement> Measured = {
    {40, 45, 0.68, 19.5, 4.7},
    {40, 30, 0.48, 16.5, std::nullopt},
    {40, 60, 0.84, 16.4, 7.1},
    {40, 15, 0.26, 9.5, std::nullopt},
};

class UndoTest : public JournalTest {
 protected:
  void SetUp() override {
    lab::journal::Journal journal;
    journal.rows = Measured;
    Journal().SetJournal(journal, QString(), false);
    QApplication::setActiveWindow(&Journal());
  }

  QTableView* Table() { return Journal().Table(); }
  const std::vector<Measurement>& Rows() { return Journal().Model()->Rows(); }

  // A key as the keyboard sends it to the focused widget of the journal.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
  }
  void Undo() { Key(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

  void ClickCell(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QRect cell = Table()->visualRect(Cell(row, JournalColumn::Speed));
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  void ClickHeading(JournalColumn column) {
    QHeaderView* header = Table()->horizontalHeader();
    const int at = static_cast<int>(column);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(header->sectionViewportPosition(at) + 5, header->height() / 2));
  }

  std::vector<double> Angles() {
    std::vector<double> out;
    for (const Measurement& row : Rows()) out.push_back(row.angle);
    return out;
  }

  QString EditMenuText(int position) {
    for (QAction* menu : Journal().menuBar()->actions())
      if (menu->text() == QStringLiteral("&Правка"))
        return menu->menu()->actions()[position]->text();
    return {};
  }
};

TEST_F(UndoTest, AnEditedValueComesBackAndGoesAgain) {
  TypeIntoCell(0, JournalColumn::Range, "20,1");
  ASSERT_EQ(Rows()[0].rangeCm, 20.1);
  EXPECT_EQ(EditMenuText(0), "&Отменить изменение L");
  Table()->setFocus();
  Undo();
  EXPECT_EQ(Rows()[0].rangeCm, 19.5);
  EXPECT_EQ(CellText(0, JournalColumn::Range), "19,5");
  EXPECT_EQ(EditMenuText(1), "&Повторить изменение L");
  Redo();
  EXPECT_EQ(Rows()[0].rangeCm, 20.1);
  // A cleared range is a change too, and comes back whole.
  TypeIntoCell(0, JournalColumn::Range, "");
  EXPECT_FALSE(Rows()[0].rangeCm);
  Table()->setFocus();
  Undo();
  EXPECT_EQ(Rows()[0].rangeCm, 20.1);
  Undo();
  EXPECT_EQ(Rows(), Measured);
}

// A moment picked from the cell's list is a step: taken back, the row of an
// old file again has no moment of its own and its values tell it (a range:
// the landing), its deviations with it.
TEST_F(UndoTest, APickedMomentComesBackAndGoesAgain) {
  QApplication::setActiveWindow(&Journal());
  const QModelIndex cell = Cell(1, JournalColumn::Moment);
  QTest::mouseClick(Table()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    Table()->visualRect(cell).center());
  QTest::keyClick(Table(), Qt::Key_F2);
  auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(list, nullptr) << "no list for the moment";
  const int top = list->findText("верхняя точка");
  ASSERT_GE(top, 0);
  while (list->currentIndex() < top) QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Rows()[1].moment == lab::StopMoment::Top; }));
  // At the top a range is no landing's: no ΔL.
  EXPECT_EQ(CellText(1, JournalColumn::RangeDeviation), "");
  EXPECT_EQ(EditMenuText(0), "&Отменить изменение момента");
  Table()->setFocus();
  Undo();
  EXPECT_EQ(Rows(), Measured);
  EXPECT_EQ(CellText(1, JournalColumn::Moment), "падение");
  EXPECT_NE(CellText(1, JournalColumn::RangeDeviation), "");
  Redo();
  EXPECT_EQ(Rows()[1].moment, lab::StopMoment::Top);
  EXPECT_EQ(CellText(1, JournalColumn::Moment), "верхняя точка");
}

TEST_F(UndoTest, SeveralRowsDeletedAreOneStep) {
  ClickCell(1);
  ClickCell(3, Qt::ControlModifier);
  Key(Qt::Key_Delete);
  ASSERT_EQ(Rows(), (std::vector<Measurement>{Measured[0], Measured[2]}));
  EXPECT_EQ(EditMenuText(0), "&Отменить удаление строк");
  Undo();
  EXPECT_EQ(Rows(), Measured);  // both back, each in its place
  Redo();
  EXPECT_EQ(Rows(), (std::vector<Measurement>{Measured[0], Measured[2]}));
  // The graphs follow the steps: two points, then four.
  Undo();
  EXPECT_EQ(
      lab::journal::MeasuredSeries(Journal().Graphs()->Chart(lab::journal::GraphKind::RangeByAngle))
          ->count(),
      4);
}

TEST_F(UndoTest, ASortIsTakenBackWithItsArrow) {
  QHeaderView* header = Table()->horizontalHeader();
  ClickHeading(JournalColumn::Angle);
  ASSERT_EQ(Angles(), (std::vector<double>{15, 30, 45, 60}));
  EXPECT_EQ(header->sortIndicatorSection(), static_cast<int>(JournalColumn::Angle));
  ClickHeading(JournalColumn::Angle);
  ASSERT_EQ(Angles(), (std::vector<double>{60, 45, 30, 15}));
  Table()->setFocus();
  Undo();
  EXPECT_EQ(Angles(), (std::vector<double>{15, 30, 45, 60}));
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
  Undo();
  EXPECT_EQ(Rows(), Measured);
  EXPECT_EQ(header->sortIndicatorSection(), -1);  // no arrow: the order as measured
  Redo();
  EXPECT_EQ(Angles(), (std::vector<double>{15, 30, 45, 60}));
  EXPECT_EQ(header->sortIndicatorSection(), static_cast<int>(JournalColumn::Angle));
}

TEST_F(UndoTest, AStopsRowStaysLastWhenASortIsTakenBack) {
  ClickHeading(JournalColumn::Angle);
  StopFlight("75", 20);
  ASSERT_EQ(Rows().size(), 5u);
  ASSERT_EQ(Rows().back().angle, 75);
  QApplication::setActiveWindow(&Journal());
  Table()->setFocus();
  Undo();
  EXPECT_EQ(Angles(), (std::vector<double>{45, 30, 60, 15, 75}));
  Redo();
  EXPECT_EQ(Angles(), (std::vector<double>{15, 30, 45, 60, 75}));
}

// The moment's heading sorts by the course of the flight: in flight, at the
// top, at the landing (a row of an old file with a range is a landing); the
// step is taken back with its arrow.
TEST_F(UndoTest, TheMomentSortsByTheCourseOfTheFlight) {
  std::vector<Measurement> rows = Measured;
  rows[0].moment = lab::StopMoment::Landing;
  rows[1].moment = lab::StopMoment::InFlight;
  rows[2].moment = lab::StopMoment::Top;
  lab::journal::Journal journal;
  journal.rows = rows;
  Journal().SetJournal(journal, QString(), false);
  QHeaderView* header = Table()->horizontalHeader();
  // From the sort menu: Alt+О, then 4, «Момент».
  Table()->setFocus();
  QTest::sendKeyEvent(QTest::KeyAction::Press, Table(), static_cast<Qt::Key>(0x041E),
                      QStringLiteral("о"), Qt::AltModifier);
  QTest::sendKeyEvent(QTest::KeyAction::Release, Table(), static_cast<Qt::Key>(0x041E),
                      QStringLiteral("о"), Qt::AltModifier);
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr) << "no menu open";
  QTest::keyClick(menu, Qt::Key_4);
  EXPECT_EQ(Angles(), (std::vector<double>{30, 60, 45, 15}));
  EXPECT_EQ(header->sortIndicatorSection(), static_cast<int>(JournalColumn::Moment));
  // The heading clicked again: the other way.
  ClickHeading(JournalColumn::Moment);
  EXPECT_EQ(Angles(), (std::vector<double>{45, 15, 60, 30}));  // equal ones keep their order
  Table()->setFocus();
  Undo();
  Undo();
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(header->sortIndicatorSection(), -1);
}

TEST_F(UndoTest, ANewJournalForgetsTheSteps) {
  ClickCell(0);
  Key(Qt::Key_Delete);
  ASSERT_EQ(Rows().size(), 3u);
  lab::journal::Journal other;
  other.rows = {Measured[3]};
  Journal().SetJournal(other, QString(), false);
  Table()->setFocus();
  Undo();
  EXPECT_EQ(Rows(), other.rows);
  EXPECT_FALSE(Journal().Model()->History()->canUndo());
}

// The sort menu from the keyboard: its Cyrillic letter on a Russian layout,
// F10 and the arrows on any; then a column's digit.
struct SortKeysCase {
  const char* name;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;  // to the sort menu
  int digit;                                                // the column's number in the menu
  std::vector<double> angles;
};

std::ostream& operator<<(std::ostream& out, const SortKeysCase& c) { return out << c.name; }

class SortMenuTest : public UndoTest, public ::testing::WithParamInterface<SortKeysCase> {};

TEST_P(SortMenuTest, SortsByTheColumnPicked) {
  Table()->setFocus();
  for (const auto& [key, modifiers] : GetParam().keys) {
    QWidget* to = QApplication::activePopupWidget() != nullptr ? QApplication::activePopupWidget()
                                                               : QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    // Through sendKeyEvent: keyClick takes no Cyrillic key.
    const QString text = key == 0x041E ? QStringLiteral("о") : QString();
    QTest::sendKeyEvent(QTest::KeyAction::Press, to, static_cast<Qt::Key>(key), text, modifiers);
    QTest::sendKeyEvent(QTest::KeyAction::Release, to, static_cast<Qt::Key>(key), text, modifiers);
  }
  QWidget* menu = QApplication::activePopupWidget();
  ASSERT_NE(menu, nullptr) << "no menu open";
  QTest::keyClick(menu, static_cast<Qt::Key>(Qt::Key_0 + GetParam().digit));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Angles(), GetParam().angles);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SortMenuTest,
    ::testing::Values(
        // Alt+О: «С&ортировка»; 2: «α, °».
        SortKeysCase{"RussianMnemonic", {{0x041E, Qt::AltModifier}}, 2, {15, 30, 45, 60}},
        // F10 opens «Файл»; Right twice: «Правка», «Сортировка»; 5: «L, см»
        // (4 is «Момент»).
        SortKeysCase{"F10AndArrows",
                     {{Qt::Key_F10, Qt::NoModifier},
                      {Qt::Key_Right, Qt::NoModifier},
                      {Qt::Key_Right, Qt::NoModifier}},
                     5,
                     {15, 60, 30, 45}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lab_test
