// The slider fires its change event for every change the user makes, and for
// nothing set from code.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <functional>
#include <ostream>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"
#include "toolkit/scroll_bar.h"

namespace {

using lab_test::ClickSliderPart;
using lab_test::SliderPart;

// A speed-like slider (5..40, arrows 1, track 5) in a window of its own, with
// every change event recorded as the position it reported.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() : bar(new lab::TScrollBar(&window)) {
    window.resize(200, 60);
    bar->SetBounds(72, 19, 41, 12);
    bar->SetRange(5, 40);
    bar->SetSmallChange(1);
    bar->SetLargeChange(5);
    bar->SetPosition(20);
    bar->OnChange = [this] { seen.push_back(bar->Position()); };
    window.show();
    (void)lab_test::WaitForExposed(&window);
  }

  QWidget window;
  lab::TScrollBar* bar;
  std::vector<int> seen;
};

TEST_F(SliderTest, PositionsSetFromCodeFireNothing) {
  bar->SetPosition(33);
  bar->SetRange(5, 30);  // clamps the position to 30, still not the user's doing
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(bar->Position(), 30);
}

struct UserAction {
  const char* name;
  std::function<void(lab::TScrollBar*)> act;
  int expected;  // position after the action, from 20
};

void PrintTo(const UserAction& c, std::ostream* os) { *os << c.name; }

const UserAction UserActions[] = {
    {"right arrow", [](auto* b) { ClickSliderPart(b, QStyle::SC_ScrollBarAddLine); }, 21},
    {"left arrow", [](auto* b) { ClickSliderPart(b, QStyle::SC_ScrollBarSubLine); }, 19},
    {"track right of thumb", [](auto* b) { ClickSliderPart(b, QStyle::SC_ScrollBarAddPage); }, 25},
    {"track left of thumb", [](auto* b) { ClickSliderPart(b, QStyle::SC_ScrollBarSubPage); }, 15},
    {"key Right", [](auto* b) { QTest::keyClick(b, Qt::Key_Right); }, 21},
    {"key Left", [](auto* b) { QTest::keyClick(b, Qt::Key_Left); }, 19},
    {"key Up", [](auto* b) { QTest::keyClick(b, Qt::Key_Up); }, 19},
    {"key Down", [](auto* b) { QTest::keyClick(b, Qt::Key_Down); }, 21},
    {"key PageDown", [](auto* b) { QTest::keyClick(b, Qt::Key_PageDown); }, 25},
    {"key PageUp", [](auto* b) { QTest::keyClick(b, Qt::Key_PageUp); }, 15},
    {"key Home", [](auto* b) { QTest::keyClick(b, Qt::Key_Home); }, 5},
    {"key End", [](auto* b) { QTest::keyClick(b, Qt::Key_End); }, 40},
};

class EveryUserChange : public SliderTest, public ::testing::WithParamInterface<UserAction> {};

TEST_P(EveryUserChange, FiresOnceWithTheNewPosition) {
  const UserAction& action = GetParam();
  bar->setFocus();
  action.act(bar);
  EXPECT_EQ(bar->Position(), action.expected);
  EXPECT_EQ(seen, std::vector<int>{action.expected});
}

INSTANTIATE_TEST_SUITE_P(Actions, EveryUserChange, ::testing::ValuesIn(UserActions),
                         [](const auto& info) {
                           return lab_test::DescriptionName(info.param.name);
                         });

TEST_F(SliderTest, NoChangeAtTheEndsFiresNothing) {
  bar->SetPosition(40);
  ClickSliderPart(bar, QStyle::SC_ScrollBarAddLine);
  QTest::keyClick(bar, Qt::Key_End);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(bar->Position(), 40);
}

TEST_F(SliderTest, DraggingTheThumbFiresForEveryIntermediatePosition) {
  bar->SetPosition(5);
  const QPoint start = SliderPart(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
  for (int dx = 1; dx <= 8; ++dx) QTest::mouseMove(bar, start + QPoint(dx, 0));
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(8, 0));
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), bar->Position());
  EXPECT_GT(bar->Position(), 5);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
}

TEST_F(SliderTest, ThumbHasTheStandardSizeAndArrowsAreSquare) {
  const QRect thumb = SliderPart(bar, QStyle::SC_ScrollBarSlider);
  const QRect left = SliderPart(bar, QStyle::SC_ScrollBarSubLine);
  const QRect right = SliderPart(bar, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(left.width(), 12);
  EXPECT_EQ(right.width(), 12);
  EXPECT_EQ(thumb.width(), 12);  // page size 0: a square thumb, not one sized to a page
}

TEST_F(SliderTest, CancelCaptureEndsADragWithoutAChange) {
  bar->SetPosition(5);
  const QPoint start = SliderPart(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
  QTest::mouseMove(bar, start + QPoint(2, 0));
  ASSERT_TRUE(bar->isSliderDown());
  const int at = bar->Position();
  seen.clear();
  lab::TScrollBar::CancelCapture();
  EXPECT_FALSE(bar->isSliderDown());
  QTest::mouseMove(bar, start + QPoint(5, 0));  // the mouse no longer drags it
  EXPECT_EQ(bar->Position(), at);
  EXPECT_TRUE(seen.empty());
}

}  // namespace

namespace {

// Turns the wheel over the slider by `eighths` of a degree (120 a notch).
void Wheel(lab::TScrollBar* bar, int eighths, bool horizontal = false) {
  const QPointF at = QRectF(bar->rect()).center();
  const QPoint delta = horizontal ? QPoint(eighths, 0) : QPoint(0, eighths);
  QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(bar, &event);
}

// The wheel moves a slider by its small step, one change a notch, each the
// pupil's own (an OnChange); a wheel that reports parts of a notch moves it
// once the parts make a whole one.
struct WheelCase {
  const char* name;
  std::vector<int> turns;  // eighths of a degree, one wheel event each
  std::vector<int> seen;   // positions reported by OnChange, from 20
};

void PrintTo(const WheelCase& c, std::ostream* os) { *os << c.name; }

class TheWheel : public SliderTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(TheWheel, MovesOneSmallStepANotch) {
  for (int turn : GetParam().turns) Wheel(bar, turn);
  EXPECT_EQ(seen, GetParam().seen);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, TheWheel,
    ::testing::Values(WheelCase{"one notch up", {120}, {21}},
                      WheelCase{"one notch down", {-120}, {19}},
                      WheelCase{"three notches", {120, 120, 120}, {21, 22, 23}},
                      WheelCase{"three notches at once", {360}, {21, 22, 23}},
                      WheelCase{"half notches", {60, 60, 60}, {21}},
                      WheelCase{"back and forth", {120, -120}, {21, 20}}),
    [](const auto& info) { return lab_test::DescriptionName(info.param.name); });

TEST_F(SliderTest, ATiltedWheelMovesItTheSameWay) {
  Wheel(bar, 120, /*horizontal=*/true);
  EXPECT_EQ(seen, std::vector<int>{21});
}

TEST_F(SliderTest, AtAnEndANotchChangesAndReportsNothing) {
  bar->SetPosition(40);
  Wheel(bar, 120);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(bar->Position(), 40);
}

}  // namespace
