// The window without a mouse. One table holds the whole keyboard order: on
// each screen, from each control, where Tab, Shift+Tab, the arrows, Enter and
// Space take the focus (and which screen is then on show). Then a whole
// measurement with keys alone, and the slider keys as the fields and the
// flight see them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "tests/support/case_name.h"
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

struct Order {
  Screen screen;
  std::string from;  // the control given the focus first; empty: as the screen comes up
  Qt::Key key;
  std::string focus;  // where the focus is after the key
  Screen after;
};

std::vector<Order> KeyboardOrder() {
  using S = Screen;
  std::vector<Order> table = {
      // Each screen comes up with the focus on its first control.
      {S::Title, "", NoKey, "«описание работы»", S::Title},
      {S::Theory, "", NoKey, "«OK»", S::Theory},
      {S::Workspace, "", NoKey, "«начало»", S::Workspace},
      {S::Procedure, "", NoKey, "step 1", S::Procedure},

      // The title screen: Tab goes round its two buttons, nothing beneath.
      {S::Title, "«описание работы»", Qt::Key_Tab, "«эксперимент»", S::Title},
      {S::Title, "«эксперимент»", Qt::Key_Tab, "«описание работы»", S::Title},
      {S::Title, "«описание работы»", Qt::Key_Backtab, "«эксперимент»", S::Title},
      {S::Title, "«эксперимент»", Qt::Key_Backtab, "«описание работы»", S::Title},
      {S::Title, "«описание работы»", Qt::Key_Return, "«OK»", S::Theory},
      {S::Title, "«описание работы»", Qt::Key_Space, "«OK»", S::Theory},
      {S::Title, "«эксперимент»", Qt::Key_Space, "«начало»", S::Workspace},
      {S::Title, "«эксперимент»", Qt::Key_Enter, "«начало»", S::Workspace},

      // The theory screen's «OK» is its only control.
      {S::Theory, "«OK»", Qt::Key_Tab, "«OK»", S::Theory},
      {S::Theory, "«OK»", Qt::Key_Backtab, "«OK»", S::Theory},
      {S::Theory, "«OK»", Qt::Key_Return, "«начало»", S::Workspace},
      {S::Theory, "«OK»", Qt::Key_Space, "«начало»", S::Workspace},

      // The workspace: the run controls, the launch parameters, the vertical
      // ruler, and round again.
      {S::Workspace, "«начало»", Qt::Key_Tab, "«пуск»", S::Workspace},
      {S::Workspace, "«пуск»", Qt::Key_Tab, "«ход работы»", S::Workspace},
      {S::Workspace, "«ход работы»", Qt::Key_Tab, "«выход»", S::Workspace},
      {S::Workspace, "«выход»", Qt::Key_Tab, "t", S::Workspace},
      {S::Workspace, "t", Qt::Key_Tab, "Vo", S::Workspace},
      {S::Workspace, "Vo", Qt::Key_Tab, "Alfa", S::Workspace},
      {S::Workspace, "Alfa", Qt::Key_Tab, "Vo slider", S::Workspace},
      {S::Workspace, "Vo slider", Qt::Key_Tab, "Alfa slider", S::Workspace},
      {S::Workspace, "Alfa slider", Qt::Key_Tab, "vertical ruler", S::Workspace},
      {S::Workspace, "vertical ruler", Qt::Key_Tab, "«начало»", S::Workspace},
      {S::Workspace, "«начало»", Qt::Key_Backtab, "vertical ruler", S::Workspace},
      {S::Workspace, "vertical ruler", Qt::Key_Backtab, "Alfa slider", S::Workspace},
      {S::Workspace, "Alfa slider", Qt::Key_Backtab, "Vo slider", S::Workspace},
      {S::Workspace, "Vo slider", Qt::Key_Backtab, "Alfa", S::Workspace},
      {S::Workspace, "Alfa", Qt::Key_Backtab, "Vo", S::Workspace},
      {S::Workspace, "Vo", Qt::Key_Backtab, "t", S::Workspace},
      {S::Workspace, "t", Qt::Key_Backtab, "«выход»", S::Workspace},
      {S::Workspace, "«выход»", Qt::Key_Backtab, "«ход работы»", S::Workspace},
      {S::Workspace, "«ход работы»", Qt::Key_Backtab, "«пуск»", S::Workspace},
      {S::Workspace, "«пуск»", Qt::Key_Backtab, "«начало»", S::Workspace},
      // The ruler's own keys keep the focus on it.
      {S::Workspace, "vertical ruler", Qt::Key_Left, "vertical ruler", S::Workspace},
      {S::Workspace, "vertical ruler", Qt::Key_Return, "vertical ruler", S::Workspace},
      // «пуск» and «стоп» share a place: the focus goes along when they swap,
      // and Tab meets whichever shows.
      {S::Workspace, "«пуск»", Qt::Key_Space, "«стоп»", S::Running},
      {S::Workspace, "«пуск»", Qt::Key_Return, "«стоп»", S::Running},
      {S::Running, "«стоп»", Qt::Key_Space, "«пуск»", S::Workspace},
      {S::Running, "«стоп»", Qt::Key_Enter, "«пуск»", S::Workspace},
      {S::Running, "«начало»", Qt::Key_Tab, "«стоп»", S::Running},
      {S::Running, "«стоп»", Qt::Key_Tab, "«ход работы»", S::Running},
      {S::Running, "«ход работы»", Qt::Key_Backtab, "«стоп»", S::Running},
      {S::Running, "vertical ruler", Qt::Key_Tab, "«начало»", S::Running},
      // «ход работы» opens the procedure on its first step.
      {S::Workspace, "«ход работы»", Qt::Key_Return, "step 1", S::Procedure},
      {S::Running, "«ход работы»", Qt::Key_Space, "step 1", S::Procedure},

      // The procedure: «ОК» after the nine steps, round again on the screen;
      // «ОК» gives the focus back to «ход работы».
      {S::Procedure, "step 9", Qt::Key_Tab, "«ОК»", S::Procedure},
      {S::Procedure, "«ОК»", Qt::Key_Tab, "step 1", S::Procedure},
      {S::Procedure, "step 1", Qt::Key_Backtab, "«ОК»", S::Procedure},
      {S::Procedure, "«ОК»", Qt::Key_Backtab, "step 9", S::Procedure},
      {S::Procedure, "«ОК»", Qt::Key_Return, "«ход работы»", S::Workspace},
      {S::Procedure, "«ОК»", Qt::Key_Space, "«ход работы»", S::Workspace},
      // The arrows stop at the first and the last step, and pick nothing.
      {S::Procedure, "step 1", Qt::Key_Up, "step 1", S::Procedure},
      {S::Procedure, "step 1", Qt::Key_Left, "step 1", S::Procedure},
      {S::Procedure, "step 9", Qt::Key_Down, "step 9", S::Procedure},
      {S::Procedure, "step 9", Qt::Key_Right, "step 9", S::Procedure},
      // Enter or Space picks a step's explanation and leaves the focus on it.
      {S::Procedure, "step 4", Qt::Key_Return, "step 4", S::Procedure},
      {S::Procedure, "step 4", Qt::Key_Space, "step 4", S::Procedure},
  };
  // Between the steps, Tab and the arrows go one step on or back, in step
  // order (not the order they were laid out in).
  for (int n = 1; n < 9; ++n) {
    const std::string step = "step " + std::to_string(n), next = "step " + std::to_string(n + 1);
    table.push_back({Screen::Procedure, step, Qt::Key_Tab, next, Screen::Procedure});
    table.push_back({Screen::Procedure, next, Qt::Key_Backtab, step, Screen::Procedure});
    table.push_back({Screen::Procedure, step, Qt::Key_Down, next, Screen::Procedure});
    table.push_back({Screen::Procedure, step, Qt::Key_Right, next, Screen::Procedure});
    table.push_back({Screen::Procedure, next, Qt::Key_Up, step, Screen::Procedure});
    table.push_back({Screen::Procedure, next, Qt::Key_Left, step, Screen::Procedure});
  }
  return table;
}

// A row's name: the screen, the control the key starts from and the key.
std::string RowName(const Order& row) {
  static const std::map<std::string, std::string> controls = {
      {"«начало»", "Begin"},
      {"«пуск»", "Start"},
      {"«стоп»", "Stop"},
      {"«ход работы»", "Procedure"},
      {"«выход»", "Exit"},
      {"t", "Readout"},
      {"Vo", "Speed"},
      {"Alfa", "Angle"},
      {"Vo slider", "SpeedSlider"},
      {"Alfa slider", "AngleSlider"},
      {"vertical ruler", "Ruler"},
      {"«описание работы»", "Description"},
      {"«эксперимент»", "Experiment"},
      {"«OK»", "TheoryOk"},
      {"«ОК»", "ProcedureOk"},
  };
  std::string from = "AtTheStart";
  if (row.from.rfind("step ", 0) == 0)
    from = "Step" + row.from.substr(5);
  else if (const auto found = controls.find(row.from); found != controls.end())
    from = found->second;
  const std::string key =
      row.key == NoKey ? "NoKey" : QKeySequence(row.key).toString().toStdString();
  return lab_test::DescriptionName(NameOf(row.screen)) + "_" + from + "_" +
         lab_test::DescriptionName(key);
}

void PrintTo(const Order& row, std::ostream* os) { *os << RowName(row); }

class KeyboardOrderTest : public ::testing::TestWithParam<Order> {};

TEST_P(KeyboardOrderTest, EachKeyTakesTheFocusWhereTheTableSays) {
  const Order& row = GetParam();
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

INSTANTIATE_TEST_SUITE_P(Rows, KeyboardOrderTest, ::testing::ValuesIn(KeyboardOrder()),
                         [](const auto& info) { return RowName(info.param); });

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
