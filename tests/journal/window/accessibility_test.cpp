// What a screen reader gets from the journal through Qt's accessibility
// interfaces: each cell names its quantity and unit, or says what it lacks;
// each chart is a chart named by its title and described by its points and
// the theory; the summary and the table are named.

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "journal/window/chart_view.h"
#include "journal/window/graph_panel.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

using lab::journal::GraphKind;
using lab::journal::JournalColumn;

class JournalAccessibilityTest : public JournalTest {
 protected:
  void SetUp() override {
    lab::journal::Journal journal;
    // At 40 cm/s the theory gives L = 40² / 83⅓ = 19,2 cm at 45° and
    // H = 4,8 cm there: 19,5 is 1,6 % over, 4,7 is 2,1 % under.
    journal.rows = {{40, 45, 0.68, 19.5, 4.7},
                    {40, 30, 0.48, 16.5, std::nullopt},
                    {30, 45, 0.52, std::nullopt, -0.5}};
    Journal().SetJournal(journal, QString(), false);
  }

  QString CellName(int row, JournalColumn column) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Journal().Table());
    EXPECT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    EXPECT_NE(cells, nullptr);
    QAccessibleInterface* cell = cells->cellAt(row, static_cast<int>(column));
    return cell == nullptr ? QString() : cell->text(QAccessible::Name);
  }
};

struct CellCase {
  int row;
  JournalColumn column;
  const char* spoken;
};

TEST_F(JournalAccessibilityTest, EachCellNamesItsQuantityAndUnit) {
  // clang-format off
  const CellCase cases[] = {
      {0, JournalColumn::Speed, "Vo = 40 см/с"},
      {0, JournalColumn::Angle, "α = 45°"},
      {0, JournalColumn::Time, "t = 0,68 с"},
      {0, JournalColumn::Range, "L = 19,5 см"},
      {0, JournalColumn::Height, "H = 4,7 см"},
      {0, JournalColumn::RangeDeviation, "ΔL = +1,6 %"},
      {0, JournalColumn::HeightDeviation, "ΔH = −2,1 %"},
      {1, JournalColumn::Height, "H не измерена"},       // a blank cell is said, not skipped
      {1, JournalColumn::HeightDeviation, "ΔH не определено"},
      {2, JournalColumn::Range, "L не измерена"},
      {2, JournalColumn::Height, "H = −0,5 см"},
  };
  // clang-format on
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.spoken);
    EXPECT_EQ(CellName(c.row, c.column), QString::fromUtf8(c.spoken));
  }
}

// The moment is said as its word, whether the row carries one or, from an old
// file, its values tell it; a row in flight has no deviations to say.
TEST_F(JournalAccessibilityTest, TheMomentIsSaidAsItsWord) {
  lab::journal::Journal journal;
  journal.rows = {{40, 45, 0.68, 19.5, 4.7},          // landed
                  {30, 45, 0.26, std::nullopt, 2.6},  // at the top
                  {40, 60, 0.3, std::nullopt, std::nullopt, lab::StopMoment::InFlight}};
  Journal().SetJournal(journal, QString(), false);
  // clang-format off
  const CellCase cases[] = {
      {0, JournalColumn::Moment, "Момент: падение"},
      {1, JournalColumn::Moment, "Момент: верхняя точка"},
      {2, JournalColumn::Moment, "Момент: в полёте"},
      {2, JournalColumn::TimeDeviation, "Δt не определено"},
  };
  // clang-format on
  for (const CellCase& c : cases) {
    SCOPED_TRACE(c.spoken);
    EXPECT_EQ(CellName(c.row, c.column), QString::fromUtf8(c.spoken));
  }
}

// The moment's list, opened with F2, is named by its column and row as the
// number fields are, and says what it is for.
TEST_F(JournalAccessibilityTest, TheMomentsListIsNamed) {
  QTableView* table = Journal().Table();
  QApplication::setActiveWindow(&Journal());
  const QModelIndex cell = Cell(1, JournalColumn::Moment);
  QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                    table->visualRect(cell).center());
  QTest::keyClick(table, Qt::Key_F2);
  auto* list = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(list, nullptr) << "no list for the moment";
  EXPECT_EQ(list->accessibleName(), "Момент, строка 2");
  EXPECT_FALSE(list->accessibleDescription().isEmpty());
  EXPECT_EQ(list->currentText(), "падение");  // what the row's values tell
  QTest::keyClick(list, Qt::Key_Escape);
}

TEST_F(JournalAccessibilityTest, EachChartIsAChartWithItsTitleAndPoints) {
  struct ChartCase {
    GraphKind kind;
    const char* name;
    const char* description;
  } cases[] = {
      {GraphKind::RangeByAngle,
       "Зависимость дальности полёта L от угла бросания α, при Vo = 40 см/с",
       "2 точки: при 45° — 19,5 см; при 30° — 16,5 см; "
       "теория: наибольшая дальность 19,2 см при 45°"},
      // 2·40 / 83⅓ = 0,96 s and 40² / (2 · 83⅓) = 9,6 cm, at 90°.
      {GraphKind::TimeByAngle, "Зависимость времени полёта t от угла бросания α, при Vo = 40 см/с",
       "2 точки: при 45° — 0,68 с; при 30° — 0,48 с; "
       "теория: наибольшее время полёта 0,96 с при 90°"},
      {GraphKind::HeightByAngle,
       "Зависимость высоты подъёма H от угла бросания α, при Vo = 40 см/с",
       "1 точка: при 45° — 4,7 см; теория: наибольшая высота подъёма 9,6 см при 90°"},
      // The 45° rows of every speed; the axis ends at 50 cm/s: 50² / 83⅓ = 30 cm.
      {GraphKind::RangeBySpeed,
       "Зависимость дальности полёта L от начальной скорости Vo, при α = 45°",
       "1 точка: при 40 см/с — 19,5 см; теория: наибольшая дальность 30 см при 50 см/с"},
  };
  for (const ChartCase& c : cases) {
    SCOPED_TRACE(c.name);
    QAccessibleInterface* chart =
        QAccessible::queryAccessibleInterface(Journal().Graphs()->View(c.kind));
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_EQ(chart->text(QAccessible::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(chart->text(QAccessible::Description), QString::fromUtf8(c.description));
  }
}

TEST_F(JournalAccessibilityTest, TheTableAndTheSummaryAreNamed) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Journal().Table());
  EXPECT_EQ(table->text(QAccessible::Name), "Таблица измерений");
  QAccessibleInterface* summary = QAccessible::queryAccessibleInterface(Journal().Summary());
  EXPECT_EQ(summary->text(QAccessible::Name), "Среднее отклонение от теории");
  EXPECT_TRUE(summary->state().focusable);
}

}  // namespace
}  // namespace lab_test
