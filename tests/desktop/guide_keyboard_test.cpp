// The procedure's steps without a mouse: Enter or Space picks a step's
// explanation, moving the focus alone picks nothing, and the screen opened
// again by the keys shows the step picked last. Where the keys take the focus
// on the guide screens is in the keyboard order's table (keyboard_order.txt).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;

class GuideKeyboardTest : public ::testing::Test {
 protected:
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClick(Focus(), key, modifiers);
  }
  // Which explanation is shown: its step's number, -1 when more than one.
  int ShownExplanation() const {
    int shown = 0;
    for (int i = 0; i < 9; ++i)
      if (w->Explanations()[i]->Visible()) shown = shown ? -1 : i + 1;
    return shown;
  }
  void OpenProcedureByKeys() {
    for (int i = 0; i < 12 && Focus() != w.ProcedureButton(); ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), w.ProcedureButton());
    Key(Qt::Key_Return);
    ASSERT_TRUE(w.ProcedureScreen()->Visible());
  }

  LabWindow w;
};

TEST_F(GuideKeyboardTest, EnterAndSpacePickAStepMovingAlonePicksNothing) {
  OpenProcedureByKeys();
  EXPECT_EQ(Focus(), w.Step(1));
  EXPECT_EQ(ShownExplanation(), 1);
  // Down to step 8 and Enter; Up to step 7 and Space; Tab to step 9.
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Down);
  ASSERT_EQ(Focus(), w.Step(8));
  EXPECT_EQ(ShownExplanation(), 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(ShownExplanation(), 8);
  Key(Qt::Key_Up);
  Key(Qt::Key_Space);
  EXPECT_EQ(ShownExplanation(), 7);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), w.Step(9));
  EXPECT_EQ(ShownExplanation(), 7);
  Key(Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(ShownExplanation(), 9);
}

TEST_F(GuideKeyboardTest, OpenedAgainTheProcedureShowsTheStepPickedLast) {
  OpenProcedureByKeys();
  Key(Qt::Key_Down);
  Key(Qt::Key_Enter);  // step 2
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), w.ProcedureOk());
  Key(Qt::Key_Return);
  EXPECT_FALSE(w.ProcedureScreen()->Visible());
  ASSERT_EQ(Focus(), w.ProcedureButton());
  Key(Qt::Key_Space);
  EXPECT_TRUE(w.ProcedureScreen()->Visible());
  EXPECT_EQ(ShownExplanation(), 2);
}

}  // namespace
