// The workspace without a mouse: Tab and Shift+Tab through every control in
// the keyboard order, a whole measurement with keys alone, and the slider
// keys as the fields and the flight see them.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>
#include <vector>

#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;

constexpr double kDegree = 3.14159265358979 / 180;

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClick(Focus(), key, modifiers);
  }
  // Presses Tab until `target` has the focus; fails after a full round.
  void TabTo(QWidget* target) {
    for (int i = 0; i < 20 && Focus() != target; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), target);
  }
  std::vector<QWidget*> Walk(Qt::Key key, Qt::KeyboardModifiers modifiers, int steps) {
    std::vector<QWidget*> seen{Focus()};
    for (int i = 0; i < steps; ++i) {
      Key(key, modifiers);
      seen.push_back(Focus());
    }
    return seen;
  }

  LabWindow w;
};

TEST_F(KeyboardTest, TheWorkspaceStartsWithTheFocusOnItsFirstControl) {
  // Leaving the title screens hands the focus to the workspace, on начало,
  // not to a control of a screen that is gone.
  EXPECT_EQ(Focus(), w->Button2);
}

TEST_F(KeyboardTest, TabRunsThroughBothGroupsInTheKeyboardOrderAndRoundAgain) {
  w->Button2->setFocus();
  const std::vector<QWidget*> forward{w->Button2,    w->Button1, w->Button4, w->Button5,
                                      w->Edit3,      w->Edit1,   w->Edit2,   w->ScrollBar1,
                                      w->ScrollBar2, w->Button2};
  EXPECT_EQ(Walk(Qt::Key_Tab, Qt::NoModifier, 9), forward);
  const std::vector<QWidget*> backward(forward.rbegin(), forward.rend());
  EXPECT_EQ(Walk(Qt::Key_Backtab, Qt::ShiftModifier, 9), backward);
}

TEST_F(KeyboardTest, WhileRunningTabMeetsStopInTheStartButtonsPlace) {
  w->Button1->setFocus();
  Key(Qt::Key_Space);
  ASSERT_TRUE(w->Timer1->Enabled());
  w->Button2->setFocus();
  EXPECT_EQ(Walk(Qt::Key_Tab, Qt::NoModifier, 2),
            (std::vector<QWidget*>{w->Button2, w->Button3, w->Button4}));
}

TEST_F(KeyboardTest, AWholeMeasurementWithTheKeyboardAlone) {
  // Type the angle 30 into its field, reset with Enter on начало, launch
  // with Space on пуск, stop with Enter on стоп, open the procedure with
  // Space on ход работы.
  TabTo(w->Edit2);
  lab_test::TypeInto(w->Edit2, "30");
  TabTo(w->Button2);
  Key(Qt::Key_Return);
  EXPECT_NEAR(w->Flight().AngleRad, 30 * kDegree, 1e-6);
  EXPECT_EQ(w->ScrollBar2->Position(), 45);  // typing moves no slider

  TabTo(w->Button1);
  Key(Qt::Key_Space);
  EXPECT_TRUE(w->Timer1->Enabled());
  EXPECT_EQ(Focus(), w->Button3);
  for (int i = 0; i < 5; ++i) w->Timer1->Fire();
  Key(Qt::Key_Enter);  // the keypad's Enter
  EXPECT_FALSE(w->Timer1->Enabled());
  EXPECT_EQ(Focus(), w->Button1);
  EXPECT_EQ(w->Edit3->Text(), "0,1");
  EXPECT_GT(w->Shape1->Left(), 0);

  TabTo(w->Button4);
  Key(Qt::Key_Space);
  EXPECT_TRUE(w->Panel3->Visible());
}

TEST_F(KeyboardTest, EnterOnExitClosesTheWindow) {
  TabTo(w->Button5);
  Key(Qt::Key_Return);
  EXPECT_FALSE(w->isVisible());
}

TEST_F(KeyboardTest, SliderKeysMoveTheAngleAndRelaunch) {
  // Each key from the slider's position before it, on the focused slider
  // reached by Tab: the field echoes the new position and the launch follows.
  struct Case {
    Qt::Key key;
    int from, to;
  } cases[] = {
      {Qt::Key_Right, 45, 46}, {Qt::Key_Left, 46, 45},     {Qt::Key_Down, 45, 46},
      {Qt::Key_Up, 46, 45},    {Qt::Key_PageDown, 45, 50}, {Qt::Key_PageUp, 50, 45},
      {Qt::Key_End, 45, 90},   {Qt::Key_Home, 90, 0},      {Qt::Key_Left, 0, 0},
  };
  TabTo(w->ScrollBar2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << int(c.key));
    ASSERT_EQ(w->ScrollBar2->Position(), c.from);
    Key(c.key);
    EXPECT_EQ(w->ScrollBar2->Position(), c.to);
    EXPECT_EQ(w->Edit2->Text(), QString::number(c.to));
    EXPECT_NEAR(w->Flight().AngleRad, c.to * kDegree, 1e-6);
  }
}

TEST_F(KeyboardTest, SpeedSliderKeysWriteTheSpeedField) {
  TabTo(w->ScrollBar1);
  Key(Qt::Key_Home);
  EXPECT_EQ(w->Edit1->Text(), "5");
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 5 * 0.59);
  Key(Qt::Key_PageDown);
  EXPECT_EQ(w->Edit1->Text(), "10");
  Key(Qt::Key_End);
  EXPECT_EQ(w->Edit1->Text(), "40");
}

}  // namespace
