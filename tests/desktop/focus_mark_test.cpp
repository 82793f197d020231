// The focus mark: a dotted rectangle on the focused button, field or slider
// once the keyboard is in use, and nothing while the pupil only clicks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "toolkit/colors.h"

namespace {

using lab_test::LabWindow;

// The share of the dots of a dotted rectangle (every other pixel of its
// edge, from its top-left corner) that are black in the control's picture.
double DottedShare(QWidget* control, const QRect& r) {
  const QImage image = control->grab().toImage();
  int dots = 0, black = 0;
  auto at = [&](int x, int y) {
    if ((x - r.left() + y - r.top()) % 2 != 0) return;
    ++dots;
    black += image.pixelColor(x, y) == lab::clWindowText;
  };
  for (int x = r.left(); x <= r.right(); ++x) {
    at(x, r.top());
    at(x, r.bottom());
  }
  for (int y = r.top() + 1; y < r.bottom(); ++y) {
    at(r.left(), y);
    at(r.right(), y);
  }
  return dots ? double(black) / dots : 0;
}

class FocusMarkTest : public ::testing::Test {
 protected:
  struct Marked {
    const char* name;
    QWidget* control;
    QRect dots;  // in the control's own pixels
  };
  // Where the dots of each kind of control run: two pixels inside a button's
  // edge, round a field's box, two pixels inside a slider's thumb, two pixels
  // inside the part of the vertical ruler in the window (it stands 15 pixels
  // above the window's top and one column past its right edge).
  std::vector<Marked> Controls() const {
    auto inside = [](QWidget* c) { return c->rect().adjusted(2, 2, -2, -2); };
    auto thumb = [](lab::TScrollBar* bar) {
      return lab_test::SliderPart(bar, QStyle::SC_ScrollBarSlider).adjusted(2, 2, -2, -2);
    };
    return {{"начало", w->Button2, inside(w->Button2)},
            {"пуск", w->Button1, inside(w->Button1)},
            {"ход работы", w->Button4, inside(w->Button4)},
            {"выход", w->Button5, inside(w->Button5)},
            {"t", w->Edit3, w->Edit3->rect()},
            {"Vo", w->Edit1, w->Edit1->rect()},
            {"Alfa", w->Edit2, w->Edit2->rect()},
            {"Vo slider", w->ScrollBar1, thumb(w->ScrollBar1)},
            {"Alfa slider", w->ScrollBar2, thumb(w->ScrollBar2)},
            {"vertical ruler", w.VerticalRuler(), QRect(QPoint(2, 17), QPoint(29, 382))}};
  }
  static bool IsMarked(const Marked& m) { return DottedShare(m.control, m.dots) > 0.9; }
  static bool IsUnmarked(const Marked& m) { return DottedShare(m.control, m.dots) < 0.1; }

  LabWindow w;
};

TEST_F(FocusMarkTest, TabMarksExactlyTheFocusedControl) {
  const std::vector<Marked> controls = Controls();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // from начало, so round again
  for (const Marked& target : controls) {
    SCOPED_TRACE(target.name);
    for (int i = 0; i < 12 && QApplication::focusWidget() != target.control; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), target.control);
    for (const Marked& other : controls) {
      if (&other == &target)
        EXPECT_TRUE(IsMarked(other)) << "no dots on the focused " << other.name;
      else
        EXPECT_TRUE(IsUnmarked(other)) << "dots left on " << other.name;
    }
  }
}

TEST_F(FocusMarkTest, ClicksAloneLeaveTheLookUntouchedUntilAKeyIsPressed) {
  // A pupil who only uses the mouse never sees a focus mark, not even on
  // the control that holds the focus: the marks show only after a key.
  for (const Marked& m : Controls()) {
    // ход работы would cover the workspace, выход close it; a click on the
    // vertical ruler takes no focus (the rulers' tests).
    if (m.control == w->Button4 || m.control == w->Button5 || m.control == w.VerticalRuler())
      continue;
    SCOPED_TRACE(m.name);
    QTest::mouseClick(m.control, Qt::LeftButton, Qt::NoModifier, m.control->rect().center());
    EXPECT_TRUE(m.control->hasFocus() || !m.control->isVisible());
    EXPECT_TRUE(IsUnmarked(m));
  }
  // The first key pressed shows which control has the focus.
  w->Button2->setFocus();
  const Marked start = Controls().front();
  EXPECT_TRUE(IsUnmarked(start));
  QTest::keyClick(w->Button2, Qt::Key_Shift);
  EXPECT_TRUE(IsMarked(start));
}

TEST_F(FocusMarkTest, TheMarkFollowsStartAndStopAcrossTheSwap) {
  w->Button1->setFocus();
  QTest::keyClick(w->Button1, Qt::Key_Space);  // пуск, now стоп has the focus
  ASSERT_EQ(QApplication::focusWidget(), w->Button3);
  EXPECT_GT(DottedShare(w->Button3, w->Button3->rect().adjusted(2, 2, -2, -2)), 0.9);
}

TEST_F(FocusMarkTest, TheGuideScreensStepsAndOkAreMarkedToo) {
  // The procedure's steps: dots round the label's text.
  w->Button4->setFocus();
  QTest::keyClick(w->Button4, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), w->Label8);
  EXPECT_GT(DottedShare(w->Label8, w->Label8->rect()), 0.9);
  QTest::keyClick(w->Label8, Qt::Key_Down);
  EXPECT_LT(DottedShare(w->Label8, w->Label8->rect()), 0.1);
  EXPECT_GT(DottedShare(w->Label9, w->Label9->rect()), 0.9);

  // The theory screen's «OK» panel: dots inside its edge, like a button's.
  LabWindow title{/*passTitleScreens=*/false};
  QTest::keyClick(title->Button7, Qt::Key_Return);
  ASSERT_EQ(QApplication::focusWidget(), title->Panel8);
  EXPECT_GT(DottedShare(title->Panel8, title->Panel8->rect().adjusted(2, 2, -2, -2)), 0.9);
}

}  // namespace
