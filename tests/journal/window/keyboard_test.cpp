// The journal from the keyboard alone: Tab and Shift+Tab go through every
// part of the window (the slowdown list, name, class, table, summary,
// conclusions, the speed list, the four charts or the tabs and the chart
// shown, in every arrangement) and out of the table, whose
// cells the arrows move between; each chart shows a frame while it has the
// focus and copies its data with Ctrl+C; the instruments' keys of the
// journal's menu work from any part of it; the refused value's box leaves
// the lab running under the pupil's keys.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <map>

#include "journal/window/chart_view.h"
#include "journal/window/graph_panel.h"
#include "journal/window/instruments_bar.h"
#include "journal/window/journal_table_model.h"
#include "tests/journal/window/journal_fixture.h"

namespace lab_test {
namespace {

using lab::journal::GraphKind;
using lab::journal::JournalColumn;

class KeyboardTest : public JournalTest {
 protected:
  void SetUp() override {
    lab::journal::Journal journal;
    // Two speeds: the speed list is shown and takes its turn.
    journal.rows = {
        {40, 45, 0.68, 19.5, 4.7}, {40, 30, 0.48, 16.5, std::nullopt}, {30, 45, 0.52, 10.7, 2.7}};
    Journal().SetJournal(journal, QString(), false);
    QApplication::setActiveWindow(&Journal());
  }

  // The parts of the window by the names the table below gives them.
  QWidget* Part(const std::string& name) {
    lab::journal::JournalWindow& j = Journal();
    const std::map<std::string, QWidget*> parts = {
        {"slowdown list", j.findChild<lab::journal::InstrumentsBar*>()->SpeedChoice()},
        {"pupil", j.PupilField()},
        {"class", j.ClassField()},
        {"table", j.Table()},
        {"summary", j.Summary()},
        {"conclusions", j.ConclusionsField()},
        {"speed list", j.Graphs()->SpeedChoice()},
        {"L(α)", j.Graphs()->View(GraphKind::RangeByAngle)},
        {"t(α)", j.Graphs()->View(GraphKind::TimeByAngle)},
        {"H(α)", j.Graphs()->View(GraphKind::HeightByAngle)},
        {"L(Vo)", j.Graphs()->View(GraphKind::RangeBySpeed)},
        {"graph tabs", j.Graphs()->Tabs()->tabBar()},
    };
    const auto it = parts.find(name);
    return it == parts.end() ? nullptr : it->second;
  }

  std::string NameOf(QWidget* widget) {
    for (const char* name : {"slowdown list", "pupil", "class", "table", "summary", "conclusions",
                             "speed list", "L(α)", "t(α)", "H(α)", "L(Vo)", "graph tabs"})
      if (Part(name) == widget) return name;
    return widget == nullptr ? "nothing" : widget->metaObject()->className();
  }
};

struct TabCase {
  const char* from;
  Qt::Key key;
  const char* to;
};

struct OrderCase {
  const char* name;
  lab::journal::JournalArrangement arrangement;
  std::vector<TabCase> steps;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.name; }

class TabOrderTest : public KeyboardTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TabOrderTest, TabGoesThroughEveryPartOfTheWindow) {
  Journal().Arrange(GetParam().arrangement);
  for (const TabCase& c : GetParam().steps) {
    SCOPED_TRACE(std::string(c.from) + (c.key == Qt::Key_Tab ? " Tab" : " Shift+Tab"));
    QWidget* from = Part(c.from);
    ASSERT_NE(from, nullptr);
    from->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(NameOf(QApplication::focusWidget()), c.from);
    QTest::keyClick(from, c.key, c.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(NameOf(QApplication::focusWidget()), c.to);
  }
}

// The whole order, forwards and back, round to the start; where the graphs
// are in tabs, their tabs and then the graph shown.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Arrangements, TabOrderTest, ::testing::Values(
    OrderCase{"Wide", lab::journal::JournalArrangement::Wide, {
      {"slowdown list", Qt::Key_Tab, "pupil"},
      {"pupil", Qt::Key_Tab, "class"},
      {"class", Qt::Key_Tab, "table"},
      {"table", Qt::Key_Tab, "summary"},  // out of the table, not to its next cell
      {"summary", Qt::Key_Tab, "conclusions"},
      {"conclusions", Qt::Key_Tab, "speed list"},  // a Tab in the text moves on, too
      {"speed list", Qt::Key_Tab, "L(α)"},
      {"L(α)", Qt::Key_Tab, "t(α)"},
      {"t(α)", Qt::Key_Tab, "H(α)"},
      {"H(α)", Qt::Key_Tab, "L(Vo)"},
      {"L(Vo)", Qt::Key_Tab, "slowdown list"},
      {"slowdown list", Qt::Key_Backtab, "L(Vo)"},
      {"L(Vo)", Qt::Key_Backtab, "H(α)"},
      {"H(α)", Qt::Key_Backtab, "t(α)"},
      {"t(α)", Qt::Key_Backtab, "L(α)"},
      {"L(α)", Qt::Key_Backtab, "speed list"},
      {"speed list", Qt::Key_Backtab, "conclusions"},
      {"conclusions", Qt::Key_Backtab, "summary"},
      {"summary", Qt::Key_Backtab, "table"},
      {"table", Qt::Key_Backtab, "class"},
      {"class", Qt::Key_Backtab, "pupil"},
      {"pupil", Qt::Key_Backtab, "slowdown list"}}},
    OrderCase{"Medium", lab::journal::JournalArrangement::Medium, {
      {"table", Qt::Key_Tab, "summary"},
      {"speed list", Qt::Key_Tab, "graph tabs"},
      {"graph tabs", Qt::Key_Tab, "L(α)"},  // the graph of the tab shown
      {"L(α)", Qt::Key_Tab, "slowdown list"},
      {"slowdown list", Qt::Key_Backtab, "L(α)"},
      {"L(α)", Qt::Key_Backtab, "graph tabs"},
      {"graph tabs", Qt::Key_Backtab, "speed list"}}},
    OrderCase{"Narrow", lab::journal::JournalArrangement::Narrow, {
      {"slowdown list", Qt::Key_Tab, "pupil"},
      {"table", Qt::Key_Tab, "summary"},
      {"conclusions", Qt::Key_Tab, "speed list"},
      {"speed list", Qt::Key_Tab, "graph tabs"},
      {"graph tabs", Qt::Key_Tab, "L(α)"},
      {"L(α)", Qt::Key_Tab, "slowdown list"},
      {"pupil", Qt::Key_Backtab, "slowdown list"}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(KeyboardTest, ArrowsMoveBetweenCellsAndKeysEditThem) {
  QTableView* table = Journal().Table();
  table->setFocus();
  table->setCurrentIndex(Cell(0, JournalColumn::Speed));
  // End goes to the row's last cell, ΔH.
  constexpr int Last = static_cast<int>(JournalColumn::HeightDeviation);
  struct Move {
    Qt::Key key;
    int row, column;
  } moves[] = {{Qt::Key_Right, 0, 1}, {Qt::Key_Right, 0, 2}, {Qt::Key_Down, 1, 2},
               {Qt::Key_Left, 1, 1},  {Qt::Key_Up, 0, 1},    {Qt::Key_End, 0, Last}};
  for (const Move& m : moves) {
    QTest::keyClick(table, m.key);
    EXPECT_EQ(table->currentIndex().row(), m.row);
    EXPECT_EQ(table->currentIndex().column(), m.column);
  }
  // Typing a digit on a value cell starts its editor; Enter puts it in.
  table->setCurrentIndex(Cell(1, JournalColumn::Height));
  QTest::keyClick(table, Qt::Key_3);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->accessibleName(), "H, см, строка 2");
  EXPECT_EQ(editor->text(), "3");
  QTest::keyClick(editor, Qt::Key_Return);
  // The delegate commits and closes the editor in a queued call.
  while (QApplication::focusWidget() != table)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(Journal().Model()->Rows()[1].heightCm, 3);
  EXPECT_EQ(QApplication::focusWidget(), table);
}

TEST_F(KeyboardTest, AChartShowsItsFocusAndCopiesItsData) {
  lab::journal::ChartView* chart = Journal().Graphs()->View(GraphKind::RangeByAngle);
  Journal().Summary()->setFocus();
  const QImage before = chart->viewport()->grab().toImage();
  chart->setFocus(Qt::TabFocusReason);
  const QImage focused = chart->viewport()->grab().toImage();
  // A frame in the selection's colour along the edge, none before.
  const QColor frame = chart->palette().color(QPalette::Highlight);
  EXPECT_EQ(focused.pixelColor(1, focused.height() / 2), frame);
  EXPECT_NE(before.pixelColor(1, before.height() / 2), frame);
  QApplication::clipboard()->clear();
  QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  // The points at 40 cm/s (the speed of the most rows), one per line.
  EXPECT_TRUE(copied.contains("Угол α, °\tДальность L, см\n")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("\n45\t19,5\n")) << copied.toStdString();
  EXPECT_TRUE(copied.contains("\n30\t16,5\n")) << copied.toStdString();
}

struct InstrumentKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  int slowdown;  // after the key
  int elapsedMs;
  bool path;
};

std::ostream& operator<<(std::ostream& out, const InstrumentKeyCase& c) { return out << c.name; }

class InstrumentKeysTest : public KeyboardTest,
                           public ::testing::WithParamInterface<InstrumentKeyCase> {};

// Each key from the table, the lab's flight stopped after «начало».
TEST_P(InstrumentKeysTest, WorksFromTheTable) {
  const InstrumentKeyCase& c = GetParam();
  QTest::mouseClick(Lab()->Button2, Qt::LeftButton);  // начало
  QApplication::setActiveWindow(&Journal());
  Journal().Table()->setFocus();
  QTest::keyClick(Journal().Table(), c.key, c.modifiers);
  EXPECT_EQ(Lab()->Instruments().Slowdown(), c.slowdown);
  EXPECT_EQ(Lab()->Flight().ElapsedMs, c.elapsedMs);
  EXPECT_EQ(Lab()->Instruments().TraceShown(), c.path);
  EXPECT_EQ(Journal().Model()->Rows().size(), 3u);  // no key edits a cell
}

INSTANTIATE_TEST_SUITE_P(
    Keys, InstrumentKeysTest,
    ::testing::Values(
        InstrumentKeyCase{"Slower", Qt::Key_BracketLeft, Qt::ControlModifier, 2, 0, false},
        InstrumentKeyCase{"FasterAtFull", Qt::Key_BracketRight, Qt::ControlModifier, 1, 0, false},
        InstrumentKeyCase{"OneTick", Qt::Key_Period, Qt::ControlModifier, 1, 20, false},
        InstrumentKeyCase{"TenTicks", Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier, 1,
                          200, false},
        InstrumentKeyCase{"Path", Qt::Key_T, Qt::ControlModifier, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, ARefusedValuesBoxLeavesTheLabRunning) {
  // The box stays up while the lab is driven: answer nothing yet.
  bool labWorked = false;
  boxes_.WhileShown = [&](QMessageBox& box) {
    if (labWorked) return;
    EXPECT_EQ(box.windowModality(), Qt::WindowModal);
    EXPECT_EQ(box.parentWidget(), &Journal());
    // The lab's buttons take clicks and its keys work while the box is up.
    QApplication::setActiveWindow(Lab().get());
    QTest::mouseClick(Lab()->Button2, Qt::LeftButton);  // начало
    QTest::mouseClick(Lab()->Button1, Qt::LeftButton);  // пуск
    EXPECT_TRUE(Lab()->Timer1->Enabled());
    Lab()->Timer1->Fire();
    QTest::mouseClick(Lab()->Button3, Qt::LeftButton);  // стоп
    EXPECT_FALSE(Lab()->Timer1->Enabled());
    QTest::keyClick(Lab()->Button3, Qt::Key_Period);  // one tick from the lab's own keys
    EXPECT_EQ(Lab()->Flight().ElapsedMs, 40);
    labWorked = true;
  };
  TypeIntoCell(0, JournalColumn::Range, "abc");
  // Until the box has come and the lab has been driven behind it; a box
  // that never comes leaves the test to the test list's timeout.
  while (!labWorked) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(boxes_.Boxes().size(), 1u);
}

}  // namespace
}  // namespace lab_test
