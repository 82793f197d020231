// The window on a scaled desktop (QT_SCALE_FACTOR; 1.25 unless the test list
// sets 1.5 or 2): the same layout as unscaled, only finer, and the rulers'
// marks one crisp line each at an even pitch.

#include <gtest/gtest.h>

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tests/support/lab_window.h"
#include "toolkit/colors.h"

namespace {

using lab_test::LabWindow;

int Diff(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

class ScaledWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // Brought back to the layout's pixels, the scaled window is the unscaled
  // one: the same controls in the same places, each picture and text where
  // it was. A line one device pixel wide may miss the centre of its layout
  // pixel, so each pixel may match its unscaled neighbourhood. Returns the
  // share of the area's pixels that match nothing near them.
  double ShareUnlikeUnscaled(const QRect& area, QWidget* window = nullptr) const {
    if (window == nullptr) window = w.get();
    const QImage device = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage plain(window->size(), QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    plain.fill(Qt::black);
    window->render(&plain);
    int far = 0, pixels = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        // The device pixel at the centre of the layout pixel.
        const QRgb seen = device.pixel(int((x + 0.5) * factor), int((y + 0.5) * factor));
        int nearest = 255;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (plain.rect().contains(x + dx, y + dy))
              nearest = std::min(nearest, Diff(seen, plain.pixel(x + dx, y + dy)));
        ++pixels;
        far += nearest > 96;
      }
    return double(far) / pixels;
  }
  int Device(double layout) const { return static_cast<int>(std::floor(layout * factor + 0.5)); }

  // Runs of black pixels along a device row or column.
  struct Run {
    int start, length;
  };
  std::vector<Run> BlackRuns(bool alongRow, int fixed, int from, int to) const {
    std::vector<Run> runs;
    for (int i = from; i < to; ++i) {
      const QRgb c = alongRow ? shot.pixel(i, fixed) : shot.pixel(fixed, i);
      if ((c & 0xFFFFFFu) != 0) continue;
      if (!runs.empty() && runs.back().start + runs.back().length == i)
        ++runs.back().length;
      else
        runs.push_back({i, 1});
    }
    return runs;
  }
  // Marks as runs: every one as wide as the first, and each start 3 layout
  // pixels after the one before, to the nearest device pixel, without drift.
  void ExpectEvenMarks(const std::vector<Run>& runs, int expectedCount) const {
    ASSERT_EQ(static_cast<int>(runs.size()), expectedCount);
    const int pitchLow = static_cast<int>(std::floor(3 * factor));
    const int pitchHigh = static_cast<int>(std::ceil(3 * factor));
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].length, runs[0].length) << "mark " << i;
      if (i == 0) continue;
      const int pitch = runs[i].start - runs[i - 1].start;
      EXPECT_TRUE(pitch == pitchLow || pitch == pitchHigh) << "mark " << i << " pitch " << pitch;
      EXPECT_LE(std::abs((runs[i].start - runs[0].start) - 3 * factor * i), 1.0) << "mark " << i;
    }
  }

  LabWindow w;
  QImage shot;
  double factor = 1;
};

TEST_F(ScaledWindowTest, TheWindowKeepsItsSizeAndIsDrawnAtTheDesktopsScale) {
  ASSERT_GT(factor, 1.0);
  EXPECT_DOUBLE_EQ(shot.devicePixelRatio(), factor);
  EXPECT_EQ(w->size(), QSize(632, 446));
  EXPECT_EQ(shot.size(), QSize(Device(632), Device(446)));
}

TEST_F(ScaledWindowTest, EveryPartLooksAsItDoesUnscaled) {
  struct Part {
    const char* name;
    QRect area;
  } parts[] = {
      {"run controls", w->GroupBox1->geometry()},
      {"launch parameters", w->GroupBox2->geometry()},
      {"horizontal ruler", w->Panel1->geometry() & w->rect()},
      {"vertical ruler", w->Panel2->geometry() & w->rect()},
      {"field with the ball and the cart", QRect(0, 0, 450, 384)},
  };
  for (const Part& part : parts) {
    SCOPED_TRACE(part.name);
    EXPECT_LT(ShareUnlikeUnscaled(part.area), 0.01);
  }
}

TEST_F(ScaledWindowTest, TheScreensLookAsTheyDoUnscaled) {
  // From the top: the title screen, the theory screen under it, then the
  // procedure screen over the workspace.
  LabWindow screens{/*passTitleScreens=*/false};
  screens->Panel3->SetVisible(true);
  const struct {
    const char* name;
    QWidget* above;  // the screen that covers it, hidden first
  } order[] = {{"title", nullptr}, {"theory", screens->Panel7}, {"procedure", screens->Panel6}};
  for (const auto& screen : order) {
    SCOPED_TRACE(screen.name);
    if (screen.above) screen.above->setVisible(false);
    EXPECT_LT(ShareUnlikeUnscaled(screens->rect(), screens.get()), 0.01);
  }
}

TEST_F(ScaledWindowTest, TheRulersMarksAreOneCrispLineEachAtAnEvenPitch) {
  // Horizontal ruler: window row 392 crosses every mark (mark i at window
  // x = 3i - 2, i = 1..211 inside the window) and nothing else.
  ExpectEvenMarks(BlackRuns(true, Device(392), 0, shot.width()), 211);
  // Vertical ruler at its first place: window column 608 crosses its marks
  // (mark i at window y = 3i - 20, i = 7..129 inside its panel).
  ExpectEvenMarks(BlackRuns(false, Device(608), 0, Device(369)), 123);
  // No smoothing: within the marks' band every pixel is black or one of
  // the strip's own colours.
  int grey = 0;
  for (int y = Device(385); y < Device(394); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      grey += c != lab::clBlack && c != lab::clBtnFace && c != lab::clBtnHighlight;
    }
  EXPECT_EQ(grey, 0);
}

}  // namespace
