// The window without a mouse. One table holds the whole keyboard order: on
// each screen, from each control, where Tab, Shift+Tab, the arrows, Enter and
// Space take the focus (and which screen is then on show); it is a file of
// its own, keyboard_order.txt, which the web page's test runs too. Then a whole
// measurement with keys alone, and the slider keys as the fields and the
// flight see them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;

constexpr double Degree = 3.14159265358979 / 180;

QWidget* Focus() { return QApplication::focusWidget(); }

// ---------------------------------------------------------------------------
// The keyboard order.

// What is on show: a guide screen, or the workspace with the flight stopped
// or running.
enum class Screen { Title, Theory, Workspace, Running, Procedure };

const char* NameOf(Screen s) {
  switch (s) {
    case Screen::Title: return "title";
    case Screen::Theory: return "theory";
    case Screen::Workspace: return "workspace";
    case Screen::Running: return "workspace, running";
    case Screen::Procedure: return "procedure";
  }
  return "?";
}

Screen OnShow(const LabWindow& w) {
  if (w.TitleScreen()->Visible()) return Screen::Title;
  if (w.TheoryScreen()->Visible()) return Screen::Theory;
  if (w.ProcedureScreen()->Visible()) return Screen::Procedure;
  return w->Timer1->Enabled() ? Screen::Running : Screen::Workspace;
}

// A fresh window brought to a screen the way a pupil gets there with the
// mouse: the focus is wherever the window then puts it.
std::unique_ptr<LabWindow> WindowOn(Screen s) {
  auto w =
      std::make_unique<LabWindow>(/*passTitleScreens=*/s != Screen::Title && s != Screen::Theory);
  if (s == Screen::Theory) w->OpenTheory();
  if (s == Screen::Running) w->PressStart();
  if (s == Screen::Procedure) w->OpenProcedure();
  return w;
}

// The controls as the table names them.
QWidget* Named(const LabWindow& w, const std::string& name) {
  const std::map<std::string, QWidget*> controls = {
      {"«начало»", w.BeginButton()},
      {"«пуск»", w.StartButton()},
      {"«стоп»", w.StopButton()},
      {"«ход работы»", w.ProcedureButton()},
      {"«выход»", w.ExitButton()},
      {"t", w.TimeReadout()},
      {"Vo", w.SpeedField()},
      {"Alfa", w.AngleField()},
      {"Vo slider", w.SpeedSlider()},
      {"Alfa slider", w.AngleSlider()},
      {"vertical ruler", w.VerticalRuler()},
      {"«описание работы»", w.DescriptionButton()},
      {"«эксперимент»", w.ExperimentButton()},
      {"«OK»", w.TheoryOk()},
      {"«ОК»", w.ProcedureOk()},
  };
  if (name.rfind("step ", 0) == 0) return w.Step(std::stoi(name.substr(5)));
  const auto found = controls.find(name);
  return found == controls.end() ? nullptr : found->second;
}

std::string NameOf(const LabWindow& w, QWidget* widget) {
  if (widget == nullptr) return "nothing";
  for (const char* name :
       {"«начало»", "«пуск»", "«стоп»", "«ход работы»", "«выход»", "t", "Vo", "Alfa", "Vo slider",
        "Alfa slider", "vertical ruler", "«описание работы»", "«эксперимент»", "«OK»", "«ОК»"})
    if (Named(w, name) == widget) return name;
  for (int n = 1; n <= 9; ++n)
    if (w.Step(n) == widget) return "step " + std::to_string(n);
  return widget->metaObject()->className();
}

constexpr Qt::Key NoKey = Qt::Key_unknown;  // the focus as the screen comes up

// One row of the keyboard order (tests/desktop/keyboard_order.txt, which
// the web page's test reads too).
struct Order {
  int line = 0;  // in the file
  Screen screen = Screen::Title;
  std::string from;  // the control given the focus first; empty: as the screen comes up
  Qt::Key key = NoKey;
  std::string focus;  // where the focus is after the key
  Screen after = Screen::Title;
  std::string fault;  // what is wrong with the row as written, if anything
};

// A row as gtest names its parameter in a failure: where it is in the file.
void PrintTo(const Order& row, std::ostream* out) {
  *out << "keyboard_order.txt line " << row.line;
}

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::optional<Screen> ScreenNamed(const std::string& name) {
  const std::map<std::string, Screen> screens = {{"title", Screen::Title},
                                                 {"theory", Screen::Theory},
                                                 {"workspace", Screen::Workspace},
                                                 {"running", Screen::Running},
                                                 {"procedure", Screen::Procedure}};
  const auto found = screens.find(name);
  if (found == screens.end()) return std::nullopt;
  return found->second;
}

std::optional<Qt::Key> KeyNamed(const std::string& name) {
  const std::map<std::string, Qt::Key> keys = {{"", NoKey},
                                               {"Tab", Qt::Key_Tab},
                                               {"Backtab", Qt::Key_Backtab},
                                               {"Return", Qt::Key_Return},
                                               {"Enter", Qt::Key_Enter},
                                               {"Space", Qt::Key_Space},
                                               {"Left", Qt::Key_Left},
                                               {"Right", Qt::Key_Right},
                                               {"Up", Qt::Key_Up},
                                               {"Down", Qt::Key_Down}};
  const auto found = keys.find(name);
  if (found == keys.end()) return std::nullopt;
  return found->second;
}

// Every row of the file, in order; a row that cannot be read carries its
// fault, so that it fails on its own.
std::vector<Order> KeyboardOrder() {
  std::vector<Order> table;
  std::ifstream file(LAB_KEYBOARD_ORDER);
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    if (Trimmed(text).empty() || Trimmed(text)[0] == '#') continue;
    std::vector<std::string> cells;
    std::stringstream row(text);
    for (std::string cell; std::getline(row, cell, '|');) cells.push_back(Trimmed(cell));
    Order order;
    order.line = line;
    if (cells.size() != 5) {
      order.fault = "not five columns: " + text;
    } else {
      const auto screen = ScreenNamed(cells[0]), after = ScreenNamed(cells[4]);
      const auto key = KeyNamed(cells[2]);
      if (!screen || !after || !key) {
        order.fault = "no such screen or key: " + text;
      } else {
        order.screen = *screen;
        order.from = cells[1];
        order.key = *key;
        order.focus = cells[3];
        order.after = *after;
      }
    }
    table.push_back(order);
  }
  return table;
}

TEST(KeyboardOrderFileTest, IsThere) {
  EXPECT_TRUE(std::ifstream(LAB_KEYBOARD_ORDER).good()) << LAB_KEYBOARD_ORDER;
  EXPECT_FALSE(KeyboardOrder().empty());
}

class KeyboardOrderTest : public ::testing::TestWithParam<Order> {};

TEST_P(KeyboardOrderTest, EachKeyTakesTheFocusWhereTheTableSays) {
  const Order& row = GetParam();
  ASSERT_TRUE(row.fault.empty()) << "line " << row.line << ": " << row.fault;
  SCOPED_TRACE(testing::Message() << "line " << row.line << ", " << NameOf(row.screen) << ": from "
                                  << (row.from.empty() ? "the start" : row.from) << ", key "
                                  << QKeySequence(row.key).toString().toStdString());
  const std::unique_ptr<LabWindow> w = WindowOn(row.screen);
  ASSERT_EQ(OnShow(*w), row.screen);
  if (!row.from.empty()) {
    QWidget* from = Named(*w, row.from);
    ASSERT_NE(from, nullptr) << "no control named " << row.from;
    from->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(Focus(), from) << "the focus cannot be on " << row.from << " here";
  }
  if (row.key != NoKey) {
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClick(Focus(), row.key,
                    row.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }
  ASSERT_NE(Named(*w, row.focus), nullptr) << "no control named " << row.focus;
  EXPECT_EQ(NameOf(*w, Focus()), row.focus);
  EXPECT_EQ(NameOf(OnShow(*w)), std::string(NameOf(row.after)));
}

// Each row named by its line in the file and what it does, as
// "line42_workspace_Tab".
std::string RowName(const ::testing::TestParamInfo<Order>& info) {
  const Order& row = info.param;
  std::string name = "line" + std::to_string(row.line) + "_" + NameOf(row.screen);
  if (row.key != NoKey) name += "_" + QKeySequence(row.key).toString().toStdString();
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, KeyboardOrderTest, ::testing::ValuesIn(KeyboardOrder()), RowName);

// ---------------------------------------------------------------------------
// Work with the keys.

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClick(Focus(), key, modifiers);
  }
  // Presses Tab until `target` has the focus; fails after a full round.
  void TabTo(QWidget* target) {
    for (int i = 0; i < 20 && Focus() != target; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), target);
  }

  LabWindow w;
};

TEST_F(KeyboardTest, AWholeMeasurementWithTheKeyboardAlone) {
  // Type the angle 30 into its field, reset with Enter on начало, launch
  // with Space on пуск, stop with Enter on стоп, bring the vertical ruler to
  // the ball with Enter, open the procedure with Space on ход работы.
  TabTo(w.AngleField());
  lab_test::TypeInto(w.AngleField(), "30");
  TabTo(w.BeginButton());
  Key(Qt::Key_Return);
  EXPECT_NEAR(w->Flight().AngleRad, 30 * Degree, 1e-6);
  EXPECT_EQ(w.AngleSlider()->Position(), 45);  // typing moves no slider

  TabTo(w.StartButton());
  Key(Qt::Key_Space);
  EXPECT_TRUE(w->Timer1->Enabled());
  EXPECT_EQ(Focus(), w.StopButton());
  for (int i = 0; i < 5; ++i) w->Timer1->Fire();
  Key(Qt::Key_Enter);  // the keypad's Enter
  EXPECT_FALSE(w->Timer1->Enabled());
  EXPECT_EQ(Focus(), w.StartButton());
  EXPECT_EQ(w.TimeReadout()->Text(), "0,1");
  EXPECT_GT(w->Shape1->Left(), 0);

  TabTo(w.VerticalRuler());
  Key(Qt::Key_Return);
  EXPECT_EQ(w.VerticalRuler()->Left(), w->Shape1->Left() + 8);

  TabTo(w.ProcedureButton());
  Key(Qt::Key_Space);
  EXPECT_TRUE(w.ProcedureScreen()->Visible());
}

TEST_F(KeyboardTest, EnterOnExitClosesTheWindow) {
  TabTo(w.ExitButton());
  Key(Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
}

struct SliderKey {
  const char* name;
  Qt::Key key;
  int from, to;
};

void PrintTo(const SliderKey& c, std::ostream* os) { *os << c.name; }

class SliderKeys : public KeyboardTest, public ::testing::WithParamInterface<SliderKey> {};

// A key on the focused angle slider reached by Tab, from a position: the
// field echoes the new position and the launch follows.
TEST_P(SliderKeys, MoveTheAngleAndRelaunch) {
  const SliderKey& c = GetParam();
  TabTo(w.AngleSlider());
  // To the starting position by the arrows, as a pupil would.
  while (w.AngleSlider()->Position() < c.from) Key(Qt::Key_Right);
  while (w.AngleSlider()->Position() > c.from) Key(Qt::Key_Left);
  ASSERT_EQ(w.AngleField()->Text(), QString::number(c.from));
  Key(c.key);
  EXPECT_EQ(w.AngleSlider()->Position(), c.to);
  EXPECT_EQ(w.AngleField()->Text(), QString::number(c.to));
  EXPECT_NEAR(w->Flight().AngleRad, c.to * Degree, 1e-6);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, SliderKeys, ::testing::Values(
    SliderKey{"RightAddsOne", Qt::Key_Right, 45, 46},
    SliderKey{"LeftTakesOne", Qt::Key_Left, 46, 45},
    SliderKey{"DownAddsOne", Qt::Key_Down, 45, 46},
    SliderKey{"UpTakesOne", Qt::Key_Up, 46, 45},
    SliderKey{"PageDownAddsFive", Qt::Key_PageDown, 45, 50},
    SliderKey{"PageUpTakesFive", Qt::Key_PageUp, 50, 45},
    SliderKey{"EndGoesToNinety", Qt::Key_End, 45, 90},
    SliderKey{"HomeGoesToZero", Qt::Key_Home, 90, 0},
    SliderKey{"LeftStopsAtZero", Qt::Key_Left, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(KeyboardTest, SpeedSliderKeysWriteTheSpeedField) {
  TabTo(w.SpeedSlider());
  Key(Qt::Key_Home);
  EXPECT_EQ(w.SpeedField()->Text(), "5");
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 5 * 0.59);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(w.SpeedField()->Text(), "10");
  Key(Qt::Key_End);
  EXPECT_EQ(w.SpeedField()->Text(), "40");
}

}  // namespace
