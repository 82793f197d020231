// Where the window opens: at its layout's place (frame at 192,107) where the
// frame fits the screen's available area, else moved the least that makes it
// fit, never under a panel of the desktop. The rule on a table of screens,
// and the real window on a fake screen (the test list runs this program on a
// 1366 x 768 screen at 150 % and on a 1024 x 768 one at 100 %).

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <ostream>

#include "tests/support/case_name.h"
#include "tests/support/lab_window.h"
#include "toolkit/placement.h"

namespace {

struct ScreenCase {
  const char* screen;
  QRect available;
  QPoint corner;
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen; }

const ScreenCase Screens[] = {
    {"1920 x 1080, panel at the bottom", {0, 0, 1920, 1040}, {192, 107}},
    {"1024 x 768, nothing to spare", {0, 0, 1024, 768}, {192, 107}},
    {"exactly fits right and bottom", {0, 0, 832, 585}, {192, 107}},
    {"one pixel short at the right", {0, 0, 831, 585}, {191, 107}},
    {"one pixel short at the bottom", {0, 0, 832, 584}, {192, 106}},
    {"1366 x 768 at 150 %, panel 32 at the bottom", {0, 0, 911, 480}, {192, 2}},
    {"1366 x 768 at 150 %, panel 32 at the top", {0, 32, 911, 480}, {192, 34}},
    {"panel 200 wide at the left", {200, 0, 1720, 1080}, {200, 107}},
    {"panel at the top reaching past 107", {0, 120, 1920, 960}, {192, 120}},
    {"1280 x 720 at 200 %", {0, 0, 640, 360}, {0, 0}},
    {"narrower than the frame, room below", {0, 0, 600, 900}, {0, 107}},
    {"lower than the frame, panel at the top", {0, 40, 1200, 400}, {192, 40}},
    {"second screen to the right", {1920, 0, 1366, 768}, {1920, 107}},
    {"screen left of and above the origin", {-1366, -200, 1366, 768}, {-640, 90}},
    {"no screen known", {}, {192, 107}},
};

class FramePosition : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(FramePosition, IsTheLayoutsPlaceUnlessTheFrameWouldLeaveTheAvailableArea) {
  // The window's frame on a plain desktop: 632 x 446 and a border of 4, a
  // title bar of 24.
  const QSize frame(640, 478);
  const QPoint wanted(192, 107);
  const ScreenCase& c = GetParam();
  const QPoint corner = lab::FramePosition(QRect(wanted, frame), c.available);
  EXPECT_EQ(corner, c.corner);
  // Wherever it fits at all, the frame ends up within the available area.
  const QRect placed(corner, frame);
  if (c.available.width() >= frame.width() && c.available.height() >= frame.height()) {
    EXPECT_TRUE(c.available.contains(placed));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FramePosition, ::testing::ValuesIn(Screens),
                         [](const auto& info) {
                           return lab_test::DescriptionName(info.param.screen);
                         });

TEST(WindowPlacementTest, TheRealWindowOpensWhereItsFrameFits) {
  lab_test::LabWindow w(/*passTitleScreens=*/false);
  QScreen* screen = w->screen();
  ASSERT_NE(screen, nullptr);
  const QRect available = screen->availableGeometry();
  const QRect frame = w->frameGeometry();
  // The fake screens give the window a frame, as a window manager does.
  ASSERT_GT(frame.height(), w->height());
  EXPECT_EQ(w->size(), QSize(632, 446));
  if (screen->geometry().size() == QSize(911, 512)) {
    // 1366 x 768 at 150 %: at 192, 107 the title screen's buttons would be
    // under the bottom edge. The frame keeps its left and rises just enough.
    EXPECT_EQ(frame.left(), 192);
    EXPECT_EQ(frame.bottom(), available.bottom());
    EXPECT_TRUE(available.contains(frame));
    EXPECT_TRUE(available.contains(w->Button8->mapToGlobal(w->Button8->rect().bottomRight())));
  } else if (screen->geometry().size() == QSize(1024, 768)) {
    EXPECT_EQ(frame.topLeft(), QPoint(192, 107));
  } else {
    FAIL() << "run on one of the fake screens of the test list, not " << screen->geometry().width()
           << " x " << screen->geometry().height();
  }
}

}  // namespace
