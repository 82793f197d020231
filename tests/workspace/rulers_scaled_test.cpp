// The rulers on a scaled desktop (125 % unless QT_SCALE_FACTOR says
// otherwise; the test list also runs them at 150 % and 200 %). Each mark must
// stay one solid black line of the same width in device pixels, standing on
// the device pixel nearest to its place in the window, with no grey from
// smoothing anywhere in the marks.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <vector>

#include "tests/support/lab_window.h"
#include "toolkit/colors.h"

namespace {

struct Stroke {
  int start, length;
  bool operator==(const Stroke&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Stroke& r) {
  return out << r.start << "+" << r.length;
}

bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0; }
bool Is(QRgb c, const QColor& colour) { return (c & 0xFFFFFFu) == (colour.rgb() & 0xFFFFFFu); }

class ScaledRulersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shot = Grab();
    ratio = shot.devicePixelRatio();
    // The program must really run scaled, or these checks say nothing.
    ASSERT_DOUBLE_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    ASSERT_NE(ratio, 1.0);
    dot = std::max(1, static_cast<int>(std::floor(ratio)));
  }
  QImage Grab() { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // The first device pixel of a window coordinate: the nearest one.
  int Device(int windowCoordinate) const {
    return static_cast<int>(std::floor(windowCoordinate * ratio + 0.5));
  }
  // Runs of black pixels (strokes) along a device row or column.
  std::vector<Stroke> StrokesInRow(int y, int x0, int x1) const {
    std::vector<Stroke> strokes;
    for (int x = x0; x < x1; ++x) {
      if (!IsBlack(shot.pixel(x, y))) continue;
      if (!strokes.empty() && strokes.back().start + strokes.back().length == x)
        ++strokes.back().length;
      else
        strokes.push_back({x, 1});
    }
    return strokes;
  }
  std::vector<Stroke> StrokesInColumn(int x, int y0, int y1) const {
    std::vector<Stroke> strokes;
    for (int y = y0; y < y1; ++y) {
      if (!IsBlack(shot.pixel(x, y))) continue;
      if (!strokes.empty() && strokes.back().start + strokes.back().length == y)
        ++strokes.back().length;
      else
        strokes.push_back({y, 1});
    }
    return strokes;
  }
  // Every pixel of a device rectangle is one of the given pure colours.
  void ExpectOnly(const QRect& area, std::initializer_list<QColor> colours) const {
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) {
        const QRgb c = shot.pixel(x, y);
        bool pure = false;
        for (const QColor& colour : colours) pure = pure || Is(c, colour);
        if (!pure) {
          EXPECT_LT(++wrong, 5) << "device pixel " << x << "," << y << " is " << std::hex
                                << (c & 0xFFFFFFu);
        }
      }
    EXPECT_EQ(wrong, 0);
  }
  // The vertical ruler's marks at its current place: mark i on window row
  // 3i - 20, the base line in window column left + 10.
  void ExpectVerticalRuler(int left) const {
    const int bottom = Device(369);  // within the panel's last row
    ExpectOnly(QRect(QPoint(Device(left), 0), QPoint(Device(left + 13) - 1, bottom)),
               {lab::clBlack, lab::clWhite});
    std::vector<Stroke> expected;
    for (int i = 7; i <= 129; ++i) expected.push_back({Device(3 * i - 20), dot});
    EXPECT_EQ(StrokesInColumn(Device(left + 8), 0, bottom + 1), expected);  // through every mark
    for (int x = Device(left + 10); x < Device(left + 10) + dot; ++x)
      EXPECT_EQ(StrokesInColumn(x, 0, bottom + 1), (std::vector<Stroke>{{0, bottom + 1}}));
    EXPECT_EQ(StrokesInColumn(Device(left + 10) + dot, 0, bottom + 1), std::vector<Stroke>{});
    // A long mark strokes from the ruler's left edge to the base line.
    EXPECT_EQ(StrokesInRow(Device(70), Device(left), Device(left + 13)),
              (std::vector<Stroke>{{Device(left), Device(left + 10) + dot - Device(left)}}));
  }

  lab_test::LabWindow w;
  QImage shot;
  qreal ratio = 1;
  int dot = 1;
};

TEST_F(ScaledRulersTest, HorizontalMarksStayOneSolidLineEach) {
  const int top = Device(384), base = Device(394), width = shot.width();
  // The band of the marks holds only black and the strip's own colours.
  ExpectOnly(QRect(QPoint(0, top), QPoint(width - 1, Device(396) - 1)),
             {lab::clBlack, lab::clBtnFace, lab::clBtnHighlight});
  // Across the short marks: mark i at window x = 3i - 2, one run of `dot`
  // device pixels each, on the device pixel nearest to it.
  std::vector<Stroke> expected;
  for (int i = 1; Device(3 * i - 2) < width; ++i) expected.push_back({Device(3 * i - 2), dot});
  EXPECT_EQ(StrokesInRow(Device(392), 0, width), expected);
  // The base line: `dot` full rows, nothing below it.
  for (int y = base; y < base + dot; ++y)
    EXPECT_EQ(StrokesInRow(y, 0, width), (std::vector<Stroke>{{0, width}})) << y;
  EXPECT_EQ(StrokesInRow(base + dot, 0, width), std::vector<Stroke>{});
  // Long marks (every 30 pixels) run from the strip's top to the base line;
  // middle marks (every 15) start 4 rows down.
  for (int i = 10; 3 * i - 2 < 632; i += 5) {
    const int column = Device(3 * i - 2);
    const int from = i % 10 == 0 ? top : Device(388);
    EXPECT_EQ(StrokesInColumn(column, top, base + dot + 2),
              (std::vector<Stroke>{{from, base + dot - from}}))
        << "mark " << i;
  }
}

TEST_F(ScaledRulersTest, VerticalMarksStayOneSolidLineEachWhereverTheRulerStands) {
  ExpectVerticalRuler(600);
  // Moved to places whose device position is fractional at this scale.
  for (int left : {301, 0, 155}) {
    SCOPED_TRACE(left);
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(left, 250));
    ASSERT_EQ(w->Panel2->Left(), left);
    shot = Grab();
    ExpectVerticalRuler(left);
  }
}

}  // namespace
