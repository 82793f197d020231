// The round figures (the ball, the wheels) as the window shows them, at 100 %
// and, in the scaled program, at 125 %, 150 % and 200 %: each one's mask in a
// grab of the window is its own mirror image left to right, top to bottom and
// across the diagonal, closed by its outline, and round.

#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "tests/support/lab_window.h"
#include "toolkit/colors.h"

namespace {

using lab_test::LabWindow;

// The device pixels of a figure in a grab: 'o' outline (black), '.' fill
// (white), ' ' the window's face around it.
using Mask = std::vector<std::string>;

Mask MaskOf(const QImage& shot, const QRect& area) {
  Mask mask;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    std::string row;
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      row += c == lab::clBlack ? 'o' : c == lab::clWhite ? '.' : c == lab::clBtnFace ? ' ' : '?';
    }
    mask.push_back(row);
  }
  // Down to the figure's own rows and columns.
  auto blankRow = [&](size_t y) { return mask[y].find_first_not_of(' ') == std::string::npos; };
  while (!mask.empty() && blankRow(0)) mask.erase(mask.begin());
  while (!mask.empty() && blankRow(mask.size() - 1)) mask.pop_back();
  if (mask.empty()) return mask;
  size_t left = mask[0].size(), right = 0;
  for (const std::string& row : mask) {
    const size_t first = row.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    left = std::min(left, first);
    right = std::max(right, row.find_last_not_of(' '));
  }
  for (std::string& row : mask) row = row.substr(left, right - left + 1);
  return mask;
}

Mask MirroredLeftToRight(Mask m) {
  for (std::string& row : m) row = std::string(row.rbegin(), row.rend());
  return m;
}
Mask MirroredTopToBottom(Mask m) { return Mask(m.rbegin(), m.rend()); }
Mask Transposed(const Mask& m) {
  Mask t(m.empty() ? 0 : m[0].size(), std::string(m.size(), ' '));
  for (size_t y = 0; y < m.size(); ++y)
    for (size_t x = 0; x < m[y].size(); ++x) t[x][y] = m[y][x];
  return t;
}

std::string Picture(const Mask& m) {
  std::string s = "\n";
  for (const std::string& row : m) s += row + "|\n";
  return s;
}

// Whether the fill is shut in: no white pixel is reached from the mask's
// border through pixels that are not outline, stepping up, down, left, right.
bool FillIsClosedIn(const Mask& m) {
  const int h = static_cast<int>(m.size()), w = h ? static_cast<int>(m[0].size()) : 0;
  std::vector<std::vector<bool>> seen(h, std::vector<bool>(w, false));
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (y == 0 || x == 0 || y == h - 1 || x == w - 1) todo.push_back({x, y});
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || seen[y][x] || m[y][x] == 'o') continue;
    if (m[y][x] == '.') return false;
    seen[y][x] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  return true;
}

class CirclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QByteArray factor = qgetenv("QT_SCALE_FACTOR");
    scale = factor.isEmpty() ? 1.0 : factor.toDouble();
  }
  int Device(int layout) const { return static_cast<int>(std::floor(layout * scale + 0.5)); }

  LabWindow w;
  double scale = 1;
};

struct CircleCase {
  const char* name;
  lab::TShape* lab::TForm1::*figure;
  QPoint at;  // on the bare field, clear of everything else
};

void PrintTo(const CircleCase& c, std::ostream* os) { *os << c.name; }

class EachCircle : public CirclesTest, public ::testing::WithParamInterface<CircleCase> {};

TEST_P(EachCircle, IsItsOwnMirrorImageClosedAndRound) {
  ASSERT_DOUBLE_EQ(w->grab().devicePixelRatio(), scale);
  const CircleCase& c = GetParam();
  lab::TShape* figure = (*w).*c.figure;
  figure->MoveTo(c.at.x(), c.at.y());
  QApplication::processEvents();
  const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect box = figure->BoundsRect();
  // The box's device pixels and one more all round.
  const QRect area(QPoint(Device(box.left()) - 1, Device(box.top()) - 1),
                   QPoint(Device(box.right() + 1), Device(box.bottom() + 1)));
  const Mask mask = MaskOf(shot, area);
  ASSERT_FALSE(mask.empty());
  const std::string picture = Picture(mask);

  // Within the box: as many device pixels as the box has at this scale,
  // rounded down wherever it stands, and nothing but the three colours.
  const int side = static_cast<int>(std::floor(box.width() * scale + 1e-6));
  EXPECT_EQ(static_cast<int>(mask.size()), side) << picture;
  EXPECT_EQ(static_cast<int>(mask[0].size()), side) << picture;
  EXPECT_EQ(picture.find('?'), std::string::npos) << picture;

  EXPECT_EQ(mask, MirroredLeftToRight(mask)) << picture;
  EXPECT_EQ(mask, MirroredTopToBottom(mask)) << picture;
  EXPECT_EQ(mask, Transposed(mask)) << picture;
  EXPECT_TRUE(FillIsClosedIn(mask)) << picture;

  // Round: the figure lies between two circles about its centre, one of
  // half its side and one a pixel smaller: no pixel beyond the larger one,
  // none missing within the smaller one.
  const double radius = side / 2.0;
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double d = std::hypot(x + 0.5 - radius, y + 0.5 - radius);
      if (d > radius) {
        EXPECT_EQ(mask[y][x], ' ') << x << "," << y << picture;
      }
      if (d <= radius - 1) {
        EXPECT_NE(mask[y][x], ' ') << x << "," << y << picture;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Figures, EachCircle,
    ::testing::Values(CircleCase{"ball", &lab::TForm1::Shape1, {200, 150}},
                      CircleCase{"ball one pixel on", &lab::TForm1::Shape1, {201, 151}},
                      CircleCase{"ball, other place", &lab::TForm1::Shape1, {333, 78}},
                      CircleCase{"rear wheel", &lab::TForm1::Shape3, {120, 250}},
                      CircleCase{"front wheel one pixel on", &lab::TForm1::Shape4, {161, 281}}),
    [](const auto& info) { return lab_test::DescriptionName(info.param.name); });

#ifndef LAB_SCALED_TEST  // the unscaled program only
TEST_F(CirclesTest, TheBallAtOneHundredPercent) {
  ASSERT_EQ(scale, 1.0);
  // The midpoint circle of radius 8: its rows 5, 9, 11, 13, 15, 15, 17
  // pixels wide from the top (and from the bottom), the outline one pixel
  // thick (two where the rim runs at a slant).
  w->Shape1->MoveTo(200, 150);
  QApplication::processEvents();
  const QImage shot = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const Mask expected = {
      "      ooooo      ",  //
      "    oo.....oo    ",  //
      "   o.........o   ",  //
      "  o...........o  ",  //
      " o.............o ",  //
      " o.............o ",  //
      "o...............o",  //
      "o...............o",  //
      "o...............o",  //
      "o...............o",  //
      "o...............o",  //
      " o.............o ",  //
      " o.............o ",  //
      "  o...........o  ",  //
      "   o.........o   ",  //
      "    oo.....oo    ",  //
      "      ooooo      ",  //
  };
  const Mask seen = MaskOf(shot, QRect(199, 149, 19, 19));
  EXPECT_EQ(seen, expected) << Picture(seen);
  // Exactly in its box: the box's first and last rows and columns are ink.
  EXPECT_EQ(shot.pixelColor(208, 150), lab::clBlack);
  EXPECT_EQ(shot.pixelColor(208, 166), lab::clBlack);
  EXPECT_EQ(shot.pixelColor(200, 158), lab::clBlack);
  EXPECT_EQ(shot.pixelColor(216, 158), lab::clBlack);
}

#endif

}  // namespace
