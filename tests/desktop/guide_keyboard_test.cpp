// The guide screens without a mouse: the focus and Tab stay on the screen the
// pupil sees, Enter or Space on its buttons (and on the theory screen's «OK»
// panel), and the procedure's steps reached by Tab or the arrows and picked
// with Enter or Space.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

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
  std::vector<QWidget*> Walk(Qt::Key key, int steps,
                             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    std::vector<QWidget*> seen{Focus()};
    for (int i = 0; i < steps; ++i) {
      Key(key, modifiers);
      seen.push_back(Focus());
    }
    return seen;
  }
  // The nine step labels in step order, and which explanation is shown.
  std::vector<QWidget*> Steps() const {
    return {w->Label8,  w->Label9,  w->Label10, w->Label11, w->Label13,
            w->Label15, w->Label14, w->Label12, w->Label16};
  }
  int ShownExplanation() const {
    lab::TLabel* const boxes[] = {w->Label17, w->Label18, w->Label19, w->Label20, w->Label21,
                                  w->Label22, w->Label23, w->Label24, w->Label25};
    int shown = 0;
    for (int i = 0; i < 9; ++i)
      if (boxes[i]->Visible()) shown = shown ? -1 : i + 1;
    return shown;  // -1 when more than one
  }
  void OpenProcedureByKeys() {
    for (int i = 0; i < 12 && Focus() != w->Button4; ++i) Key(Qt::Key_Tab);
    ASSERT_EQ(Focus(), w->Button4);
    Key(Qt::Key_Return);
    ASSERT_TRUE(w->Panel3->Visible());
  }

  LabWindow w{/*passTitleScreens=*/false};
};

TEST_F(GuideKeyboardTest, TheTitleScreenHoldsTheFocusOnItsTwoButtons) {
  // Nothing under the title screen is reached: Tab goes round its buttons.
  EXPECT_EQ(Walk(Qt::Key_Tab, 2), (std::vector<QWidget*>{w->Button7, w->Button8, w->Button7}));
  EXPECT_EQ(Walk(Qt::Key_Backtab, 2, Qt::ShiftModifier),
            (std::vector<QWidget*>{w->Button7, w->Button8, w->Button7}));
  Key(Qt::Key_Space);  // on начало under the screen this would reset the flight
  EXPECT_FALSE(w->Panel7->Visible());
}

TEST_F(GuideKeyboardTest, TitleTheoryAndWorkspaceByEnter) {
  ASSERT_EQ(Focus(), w->Button7);
  Key(Qt::Key_Return);  // «описание работы»
  ASSERT_FALSE(w->Panel7->Visible());
  ASSERT_TRUE(w->Panel6->Visible());
  EXPECT_EQ(Focus(), w->Panel8);  // the theory screen's «OK», its only control
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), w->Panel8);
  Key(Qt::Key_Return);
  EXPECT_FALSE(w->Panel6->Visible());
  EXPECT_EQ(Focus(), w->Button2);  // the workspace's first control
}

TEST_F(GuideKeyboardTest, SpaceOnExperimentGoesStraightToTheWorkspace) {
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), w->Button8);
  Key(Qt::Key_Space);
  EXPECT_FALSE(w->Panel7->Visible());
  EXPECT_FALSE(w->Panel6->Visible());
  EXPECT_EQ(Focus(), w->Button2);
}

TEST_F(GuideKeyboardTest, TheStepsByTabAndArrowsPickedByEnterAndSpace) {
  QTest::mouseClick(w->Button8, Qt::LeftButton);
  OpenProcedureByKeys();
  const std::vector<QWidget*> steps = Steps();
  EXPECT_EQ(Focus(), steps[0]);
  EXPECT_EQ(ShownExplanation(), 1);

  // Tab: the nine steps in step order, «ОК», and round again on the screen.
  std::vector<QWidget*> round = steps;
  round.push_back(w->Button6);
  round.push_back(steps[0]);
  EXPECT_EQ(Walk(Qt::Key_Tab, 10), round);

  // Down to step 8 and Enter; Up to step 7 and Space. Moving alone picks
  // nothing.
  for (int i = 0; i < 7; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(Focus(), steps[7]);
  EXPECT_EQ(ShownExplanation(), 1);
  Key(Qt::Key_Return);
  EXPECT_EQ(ShownExplanation(), 8);
  Key(Qt::Key_Up);
  Key(Qt::Key_Space);
  EXPECT_EQ(ShownExplanation(), 7);
  // The arrows stop at the first and the last step.
  EXPECT_EQ(Walk(Qt::Key_Right, 3).back(), steps[8]);
  Key(Qt::Key_Down);
  EXPECT_EQ(Focus(), steps[8]);
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Left);
  EXPECT_EQ(Focus(), steps[0]);
}

TEST_F(GuideKeyboardTest, OkClosesTheProcedureAndGivesTheFocusBackToItsButton) {
  QTest::mouseClick(w->Button8, Qt::LeftButton);
  OpenProcedureByKeys();
  Key(Qt::Key_Down);
  Key(Qt::Key_Enter);  // step 2
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(Focus(), w->Button6);
  Key(Qt::Key_Return);
  EXPECT_FALSE(w->Panel3->Visible());
  EXPECT_EQ(Focus(), w->Button4);
  // Opened again, it shows the step picked last.
  Key(Qt::Key_Space);
  EXPECT_TRUE(w->Panel3->Visible());
  EXPECT_EQ(ShownExplanation(), 2);
}

}  // namespace
