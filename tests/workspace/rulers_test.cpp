// The rulers, offscreen: the picture control's drawing rules, the marks of
// both rulers as the pupil sees them in the window, their numbers, the
// presses that move the vertical ruler and those that must not, and its keys
// and focus mark once Tab has reached it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QWindow>

#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "model/flight_model.h"
#include "tests/support/case_name.h"
#include "tests/support/lab_window.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"

namespace {

using lab::TImage;
using Pixel = std::pair<int, int>;

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool IsBlack(QRgb c) { return (c & 0xFFFFFFu) == 0; }
bool Is(QRgb c, const QColor& colour) { return (c & 0xFFFFFFu) == (colour.rgb() & 0xFFFFFFu); }
// The numbers' ink: navy, or anti-aliased navy on a light ground.
bool IsNavyInk(QRgb c) { return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 40; }

// The drawing's result, pixel by pixel, on either picture: the base line
// (row 10 of Image1, column 10 of Image2) and, at distance d = 3i along it,
// mark i reaching from the base line to 6, 4 or 0 for an ordinary mark, a
// multiple of 5 and a multiple of 10. `along` is the coordinate along the
// ruler; `across` the one across it.
int MarkEnd(int i) { return i % 10 == 0 ? 0 : i % 5 == 0 ? 4 : 6; }
bool RulerPixel(int along, int across) {
  if (across == 10) return true;
  if (across > 10 || along % 3 != 0) return false;
  const int i = along / 3;
  return i <= 220 && across >= MarkEnd(i);
}
bool HorizontalPixel(int x, int y) { return x >= 0 && RulerPixel(x, y); }
bool VerticalPixel(int x, int y) {
  const int along = y + 5;  // mark i lies on row 3i - 5
  return along >= 0 && RulerPixel(along, x);
}

// ---------------------------------------------------------------------------
// The picture control.

class ImageCanvasTest : public ::testing::Test {
 protected:
  ImageCanvasTest() {
    host.resize(20, 20);
    host.setAutoFillBackground(true);
    QPalette p = host.palette();
    p.setColor(QPalette::Window, QColor(255, 0, 0));
    host.setPalette(p);
    image = new TImage(&host);
    image->SetBounds(2, 3, 8, 6);
  }
  // The black pixels of a picture's bitmap; every other pixel must be white.
  static std::set<Pixel> BlackPixels(const TImage& picture) {
    std::set<Pixel> black;
    const QImage& b = picture.Bitmap();
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if (IsBlack(b.pixel(x, y)))
          black.insert({x, y});
        else
          EXPECT_TRUE(Is(b.pixel(x, y), lab::clWhite)) << x << "," << y;
    return black;
  }
  QWidget host;
  TImage* image = nullptr;
};

TEST_F(ImageCanvasTest, FirstDrawingMakesAWhiteBitmapOfTheControlsSize) {
  EXPECT_TRUE(image->Bitmap().isNull());
  image->Canvas();
  EXPECT_EQ(image->Bitmap().size(), QSize(8, 6));
  EXPECT_TRUE(BlackPixels(*image).empty());
}

struct LineCase {
  const char* what;
  QPoint from, to;
  std::set<Pixel> pixels;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

const LineCase LineCases[] = {
    {"rightward", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"leftward", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
    {"upward", {3, 5}, {3, 1}, {{3, 5}, {3, 4}, {3, 3}, {3, 2}}},
    {"diagonal", {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
    {"one pixel long", {4, 4}, {5, 4}, {{4, 4}}},
    {"no length", {4, 4}, {4, 4}, {}},
    {"from outside the bitmap", {-3, 1}, {2, 1}, {{0, 1}, {1, 1}}},
    {"past the edge", {6, 3}, {12, 3}, {{6, 3}, {7, 3}}},
    {"entirely outside", {0, 9}, {7, 9}, {}},
};

class ImageCanvasLine : public ImageCanvasTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ImageCanvasLine, IncludesItsStartAndNotItsEnd) {
  const LineCase& c = GetParam();
  TImage fresh(&host);
  fresh.SetBounds(0, 0, 8, 6);
  fresh.Canvas().MoveTo(c.from.x(), c.from.y());
  fresh.Canvas().LineTo(c.to.x(), c.to.y());
  EXPECT_EQ(BlackPixels(fresh), c.pixels);
  EXPECT_EQ(fresh.Canvas().PenPos(), c.to);
}

INSTANTIATE_TEST_SUITE_P(Lines, ImageCanvasLine, ::testing::ValuesIn(LineCases),
                         [](const auto& info) {
                           return lab_test::DescriptionName(info.param.what);
                         });

TEST_F(ImageCanvasTest, EachPictureKeepsItsOwnPenPoint) {
  TImage other(&host);
  other.SetBounds(0, 0, 8, 6);
  image->Canvas().MoveTo(1, 1);
  other.Canvas().MoveTo(6, 5);
  image->Canvas().LineTo(4, 1);
  image->Canvas().LineTo(4, 4);  // continues from (4, 1): its start is drawn once
  EXPECT_EQ(BlackPixels(*image), (std::set<Pixel>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3}}));
  EXPECT_EQ(other.Canvas().PenPos(), QPoint(6, 5));
}

// A transparent picture shows its parent wherever the bitmap has the colour
// of its bottom-left pixel: normally the white ground, but if that pixel is
// drawn on, black becomes the see-through colour.
TEST_F(ImageCanvasTest, TransparentColourIsTheBottomLeftPixels) {
  image->SetTransparent(true);
  image->Canvas().MoveTo(0, 1);
  image->Canvas().LineTo(8, 1);
  QImage shot = Grab(host);
  EXPECT_TRUE(IsBlack(shot.pixel(2 + 3, 3 + 1)));
  EXPECT_TRUE(Is(shot.pixel(2 + 3, 3 + 2), QColor(255, 0, 0)));
  EXPECT_TRUE(Is(shot.pixel(2 + 0, 3 + 5), QColor(255, 0, 0)));

  image->Canvas().MoveTo(0, 5);
  image->Canvas().LineTo(1, 5);
  shot = Grab(host);
  EXPECT_TRUE(Is(shot.pixel(2 + 3, 3 + 1), QColor(255, 0, 0)));
  EXPECT_TRUE(Is(shot.pixel(2 + 3, 3 + 2), lab::clWhite));

  image->SetTransparent(false);
  shot = Grab(host);
  EXPECT_TRUE(IsBlack(shot.pixel(2 + 3, 3 + 1)));
  EXPECT_TRUE(Is(shot.pixel(2 + 3, 3 + 2), lab::clWhite));
}

// ---------------------------------------------------------------------------
// The rulers in the window.

class RulersTest : public ::testing::Test {
 protected:
  lab_test::LabWindow w;

  // A real press and release at a point of the window, delivered to
  // whatever lies there.
  void Press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w->windowHandle(), button, Qt::NoModifier, at);
  }
};

TEST_F(RulersTest, PicturesHoldExactlyTheMarksAndNothingElse) {
  const QImage& h = w->Image1->Bitmap();
  const QImage& v = w->Image2->Bitmap();
  ASSERT_EQ(h.size(), QSize(640, 33));
  ASSERT_EQ(v.size(), QSize(17, 400));
  int wrong = 0;
  for (int y = 0; y < h.height(); ++y)
    for (int x = 0; x < h.width(); ++x)
      if (IsBlack(h.pixel(x, y)) != HorizontalPixel(x, y) ||
          !(IsBlack(h.pixel(x, y)) || Is(h.pixel(x, y), lab::clWhite))) {
        EXPECT_LT(++wrong, 5) << "Image1 pixel " << x << "," << y;
      }
  for (int y = 0; y < v.height(); ++y)
    for (int x = 0; x < v.width(); ++x)
      if (IsBlack(v.pixel(x, y)) != VerticalPixel(x, y) ||
          !(IsBlack(v.pixel(x, y)) || Is(v.pixel(x, y), lab::clWhite))) {
        EXPECT_LT(++wrong, 5) << "Image2 pixel " << x << "," << y;
      }
  EXPECT_EQ(wrong, 0);
  // The ends of each ruler: Image1's last mark is i = 213 at x = 639, and
  // Image2's first visible mark i = 2 on row 1 (i = 1 would be row -2).
  EXPECT_TRUE(IsBlack(h.pixel(639, 6)));
  EXPECT_FALSE(IsBlack(h.pixel(639, 5)));
  EXPECT_TRUE(IsBlack(v.pixel(6, 1)));
  EXPECT_FALSE(IsBlack(v.pixel(6, 0)));
  EXPECT_TRUE(w->Image1->Transparent());
  EXPECT_FALSE(w->Image2->Transparent());
}

// Marks in window coordinates: mark i of the horizontal ruler is column
// 3i - 2, from row 384 + its end down to the base line on row 394.
TEST_F(RulersTest, HorizontalRulerMarksInTheWindow) {
  const QImage shot = Grab(*w);
  struct Mark {
    int i;
    const char* kind;
    int column, topRow;
  } marks[] = {
      {1, "first visible", 1, 390},    {4, "short", 10, 390},     {5, "middle", 13, 388},
      {10, "long (1)", 28, 384},       {15, "middle", 43, 388},   {50, "long (5)", 148, 384},
      {190, "long (19)", 568, 384},    {195, "middle", 583, 388}, {200, "long (20)", 598, 384},
      {211, "last visible", 631, 390},
  };
  for (const Mark& m : marks) {
    SCOPED_TRACE(testing::Message() << "mark " << m.i << " " << m.kind);
    for (int y = m.topRow; y <= 394; ++y) EXPECT_TRUE(IsBlack(shot.pixel(m.column, y))) << y;
    if (m.topRow > 384) {
      EXPECT_FALSE(IsBlack(shot.pixel(m.column, m.topRow - 1)));
    }
    EXPECT_FALSE(IsBlack(shot.pixel(m.column, 395)));
  }
  // Every pixel of the marks' band: black where the rule says, and otherwise
  // the strip showing through (its bevel's light edge on the top row).
  int wrong = 0;
  for (int y = 384; y <= 396; ++y) {
    for (int x = 0; x < 632; ++x) {
      const QRgb c = shot.pixel(x, y);
      const bool ok = HorizontalPixel(x + 2, y - 384)
                          ? IsBlack(c)
                          : Is(c, y == 384 ? lab::clBtnHighlight : lab::clBtnFace);
      if (!ok) {
        EXPECT_LT(++wrong, 5) << "window pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Mark i of the vertical ruler at its first place is row 3i - 20, from its
// end (window column 600 + end) to the base line in column 610.
TEST_F(RulersTest, VerticalRulerMarksInTheWindow) {
  ASSERT_EQ(w->Panel2->Left(), 600);
  const QImage shot = Grab(*w);
  struct Mark {
    int i;
    const char* kind;
    int row, leftColumn;
  } marks[] = {
      {7, "first visible", 1, 606}, {10, "long (12)", 10, 600},      {15, "middle", 25, 604},
      {30, "long (10)", 70, 600},   {80, "long (5)", 220, 600},      {105, "middle", 295, 604},
      {120, "long (1)", 340, 600},  {129, "last visible", 367, 606},
  };
  for (const Mark& m : marks) {
    SCOPED_TRACE(testing::Message() << "mark " << m.i << " " << m.kind);
    for (int x = m.leftColumn; x <= 610; ++x) EXPECT_TRUE(IsBlack(shot.pixel(x, m.row))) << x;
    if (m.leftColumn > 600) {
      EXPECT_TRUE(Is(shot.pixel(m.leftColumn - 1, m.row), lab::clWhite));
    }
    EXPECT_TRUE(Is(shot.pixel(611, m.row), lab::clWhite));
  }
  int wrong = 0;
  for (int y = 0; y < 370; ++y) {
    for (int x = 600; x <= 612; ++x) {
      const QRgb c = shot.pixel(x, y);
      const bool ok = VerticalPixel(x - 600, y + 15) ? IsBlack(c) : Is(c, lab::clWhite);
      if (!ok) {
        EXPECT_LT(++wrong, 5) << "window pixel " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // The zero, mark 130, would be row 370: the first row below the panel,
  // the bare field where the cart's top and the resting ball's bottom meet.
  for (int x = 600; x < 632; ++x) EXPECT_TRUE(Is(shot.pixel(x, 370), lab::clBtnFace)) << x;
  EXPECT_EQ(w->Panel2->Top() + w->Panel2->Height(), 370);
  EXPECT_EQ(w->Shape2->Top(), 370);
}

// The ink of the navy text inside a rectangle of the window.
QRect InkIn(const QImage& shot, const QRect& area) {
  QRect ink;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (IsNavyInk(shot.pixel(x, y))) ink |= QRect(x, y, 1, 1);
  return ink;
}

lab::TLabel* LabelCaptioned(QWidget* parent, const QString& caption) {
  for (auto* label : parent->findChildren<lab::TLabel*>())
    if (label->Caption() == caption) return label;
  return nullptr;
}

TEST_F(RulersTest, NumbersStandOnTheirLongMarks) {
  const QImage shot = Grab(*w);
  // Under the horizontal ruler: the long marks 150, 300, 450 and 600 pixels
  // from its zero at x = -2.
  for (auto [text, mark] : {std::pair{"5", 148}, {"10", 298}, {"15", 448}, {"20", 598}}) {
    SCOPED_TRACE(text);
    lab::TLabel* label = LabelCaptioned(w->Panel1, text);
    EXPECT_NE(label, nullptr);
    if (label == nullptr) continue;
    const QRect box(label->mapTo(w.get(), QPoint(0, 0)), label->size());
    const QRect ink = InkIn(shot, box);
    EXPECT_FALSE(ink.isEmpty());
    if (ink.isEmpty()) continue;
    EXPECT_LE(std::abs(ink.left() + ink.right() - 2 * mark), 2)
        << ink.left() << ".." << ink.right();
    EXPECT_GT(ink.top(), 394);          // below the marks
    EXPECT_LT(ink.bottom(), 384 + 32);  // above the strip's lower edge
  }
  // Beside the vertical ruler: 10 and 5 units above its zero at y = 370.
  for (auto [text, mark] : {std::pair{"10", 70}, {"5", 220}}) {
    SCOPED_TRACE(text);
    lab::TLabel* label = LabelCaptioned(w->Panel2, text);
    EXPECT_NE(label, nullptr);
    if (label == nullptr) continue;
    const QRect box(label->mapTo(w.get(), QPoint(0, 0)), label->size());
    const QRect ink = InkIn(shot, box);
    EXPECT_FALSE(ink.isEmpty());
    if (ink.isEmpty()) continue;
    EXPECT_LE(std::abs(ink.top() + ink.bottom() - 2 * mark), 2)
        << ink.top() << ".." << ink.bottom();
    EXPECT_GT(ink.left(), 611);   // clear of the base line
    EXPECT_LT(ink.right(), 631);  // within the white column, inside the panel
  }
  EXPECT_EQ(w->Label3->geometry(), QRect(8, 16, 613, 16));
  EXPECT_EQ(w->Label6->geometry(), QRect(16, 0, 15, 400));
  EXPECT_TRUE(Is(shot.pixel(627, 150), lab::clWindow));  // the number column's ground
}

// ---------------------------------------------------------------------------
// Moving the vertical ruler.

constexpr int Stays = -1;

struct PressCase {
  const char* what;
  QPoint at;
  Qt::MouseButton button;
  int left;  // Panel2.Left afterwards, or Stays
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.what; }

const PressCase PressCases[] = {
    {"bare field", {300, 200}, Qt::LeftButton, 300},
    {"bare field, y ignored", {300, 5}, Qt::LeftButton, 300},
    {"left edge", {0, 200}, Qt::LeftButton, 0},
    {"below the ruler, x = 620", {620, 375}, Qt::LeftButton, 620},
    {"just right of the ball's box", {17, 360}, Qt::LeftButton, 17},
    {"between the wheels", {25, 380}, Qt::LeftButton, 25},
    {"right button", {300, 200}, Qt::RightButton, Stays},
    {"middle button", {300, 200}, Qt::MiddleButton, Stays},
    {"ball", {8, 361}, Qt::LeftButton, Stays},
    {"corner of the ball's box", {0, 353}, Qt::LeftButton, Stays},
    {"cart body", {30, 372}, Qt::LeftButton, Stays},
    {"rear wheel", {4, 379}, Qt::LeftButton, Stays},
    {"front wheel", {44, 379}, Qt::LeftButton, Stays},
    {"ruler strip", {300, 400}, Qt::LeftButton, Stays},
    {"horizontal ruler's marks", {298, 390}, Qt::LeftButton, Stays},
    {"vertical ruler's picture", {605, 100}, Qt::LeftButton, Stays},
    {"vertical ruler's number column", {625, 150}, Qt::LeftButton, Stays},
    {"run controls group", {462, 140}, Qt::LeftButton, Stays},
    {"launch parameters group", {460, 206}, Qt::LeftButton, Stays},
    {"button 'начало'", {520, 26}, Qt::LeftButton, Stays},
    {"time readout", {510, 76}, Qt::LeftButton, Stays},
    {"label 'Vo'", {469, 168}, Qt::LeftButton, Stays},
};

class RulerPress : public RulersTest, public ::testing::WithParamInterface<PressCase> {};

// Only a left press on the bare field moves the ruler.
TEST_P(RulerPress, MovesTheRulerOnlyOnTheBareFieldWithTheLeftButton) {
  const PressCase& c = GetParam();
  w->Panel2->SetLeft(600);
  Press(c.at, c.button);
  EXPECT_EQ(w->Panel2->Left(), c.left == Stays ? 600 : c.left);
  EXPECT_EQ(w->Panel2->Top(), -15);
}

INSTANTIATE_TEST_SUITE_P(Presses, RulerPress, ::testing::ValuesIn(PressCases),
                         [](const auto& info) {
                           return lab_test::DescriptionName(info.param.what);
                         });

TEST_F(RulersTest, NoPressReachesTheFieldUnderAFullWindowScreen) {
  for (auto [name, screen] :
       {std::pair{"procedure", w->Panel3}, {"theory", w->Panel6}, {"title", w->Panel7}}) {
    SCOPED_TRACE(name);
    screen->SetVisible(true);
    for (QPoint at : {QPoint(300, 200), QPoint(20, 300), QPoint(620, 375)}) {
      Press(at);
      EXPECT_EQ(w->Panel2->Left(), 600);
    }
    screen->SetVisible(false);
  }
  Press({300, 200});
  EXPECT_EQ(w->Panel2->Left(), 300);
}

TEST_F(RulersTest, AtTheLeftEdgeTheLongMarksStartAtTheWindowsEdge) {
  Press({0, 250});
  ASSERT_EQ(w->Panel2->Left(), 0);
  const QImage shot = Grab(*w);
  for (int x = 0; x <= 10; ++x) EXPECT_TRUE(IsBlack(shot.pixel(x, 10))) << x;  // long mark 12
  for (int y = 0; y < 370; ++y) ASSERT_TRUE(IsBlack(shot.pixel(10, y))) << y;  // base line
  EXPECT_TRUE(Is(shot.pixel(0, 13), lab::clWhite));
}

TEST_F(RulersTest, AtX620OnlyTheFirst12PixelsAreInside) {
  Press({620, 375});
  ASSERT_EQ(w->Panel2->Left(), 620);
  const QImage shot = Grab(*w);
  for (int x = 620; x <= 630; ++x) EXPECT_TRUE(IsBlack(shot.pixel(x, 70))) << x;
  for (int y = 0; y < 370; ++y) ASSERT_TRUE(IsBlack(shot.pixel(630, y))) << y;
  for (int y = 0; y < 370; ++y) ASSERT_TRUE(Is(shot.pixel(631, y), lab::clWhite)) << y;
  EXPECT_TRUE(Is(shot.pixel(619, 70), lab::clBtnFace));
}

TEST_F(RulersTest, MovedOverTheControlGroupsTheRulerCoversThem) {
  w->Edit3->SetText(QStringLiteral("0,42"));
  const QImage before = Grab(*w);
  Press({500, 250});
  ASSERT_EQ(w->Panel2->Left(), 500);
  QImage shot = Grab(*w);
  for (int y = 2; y < 211; ++y) {                   // both groups' rows
    ASSERT_TRUE(IsBlack(shot.pixel(510, y))) << y;  // the base line
    ASSERT_TRUE(Is(shot.pixel(505, y), lab::clWhite) || IsBlack(shot.pixel(505, y))) << y;
    ASSERT_TRUE(Is(shot.pixel(520, y), lab::clWhite) || IsNavyInk(shot.pixel(520, y))) << y;
  }
  // A press on the ruler where "начало" lies beneath goes to the ruler:
  // the button would have reset the readout.
  Press({520, 26});
  EXPECT_EQ(w->Panel2->Left(), 500);
  EXPECT_EQ(w->Edit3->Text(), QStringLiteral("0,42"));
  // Another press on the bare field moves it away and uncovers them.
  Press({300, 250});
  ASSERT_EQ(w->Panel2->Left(), 300);
  shot = Grab(*w);
  EXPECT_EQ(shot.copy(456, 2, 129, 209), before.copy(456, 2, 129, 209));
}

// With the defaults the ball comes down on tick 35 at left 584: between the
// long marks of 19 (x = 568) and 20 (x = 598) on the horizontal ruler.
TEST_F(RulersTest, TheDefaultFlightLandsBetween19And20) {
  for (int tick = 0; tick < 35; ++tick) w->Timer1Timer();
  ASSERT_EQ(w->Shape1->Left(), 584);
  ASSERT_EQ(w->Shape1->Top(), 353);
  const QImage shot = Grab(*w);
  // The ball's outline: its leftmost ink in the window.
  int ballLeft = -1;
  for (int x = 560; x < 600 && ballLeft < 0; ++x)
    for (int y = 353; y < 370; ++y)
      if (qGray(shot.pixel(x, y)) < 128) {
        ballLeft = x;
        break;
      }
  EXPECT_EQ(ballLeft, 584);
  // Long marks reach the strip's top row; between 19 and 20 there is none.
  std::vector<int> longMarks;
  for (int x = 540; x < 632; ++x)
    if (IsBlack(shot.pixel(x, 384))) longMarks.push_back(x);
  EXPECT_EQ(longMarks, (std::vector<int>{568, 598, 628}));
  const QRect twenty = InkIn(shot, QRect(580, 396, 40, 20));
  EXPECT_LE(std::abs(twenty.left() + twenty.right() - 2 * 598), 2);
}

// ---------------------------------------------------------------------------
// The vertical ruler from the keyboard.

class RulerKeysTest : public RulersTest {
 protected:
  // The focus on the ruler as a pupil brings it there: Tab from the angle
  // slider.
  void TabToTheRuler() {
    w.AngleSlider()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.AngleSlider(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.VerticalRuler());
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }
};

TEST_F(RulerKeysTest, TheKeysMoveTheRulerWithinTheClientArea) {
  TabToTheRuler();
  const lab::FlightState flight = w->Flight();
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int left;  // afterwards, from the one before
  } cases[] = {
      {"a pixel left", Qt::Key_Left, Qt::NoModifier, 599},
      {"a pixel right", Qt::Key_Right, Qt::NoModifier, 600},
      {"a unit left", Qt::Key_PageUp, Qt::NoModifier, 570},
      {"a unit right", Qt::Key_PageDown, Qt::NoModifier, 600},
      {"to the last x of the client area", Qt::Key_End, Qt::NoModifier, 631},
      {"no further right", Qt::Key_Right, Qt::NoModifier, 631},
      {"nor a unit further", Qt::Key_PageDown, Qt::NoModifier, 631},
      {"a unit back", Qt::Key_PageUp, Qt::NoModifier, 601},
      {"to the left edge", Qt::Key_Home, Qt::NoModifier, 0},
      {"no further left", Qt::Key_Left, Qt::NoModifier, 0},
      {"nor a unit further", Qt::Key_PageUp, Qt::NoModifier, 0},
      {"a unit from the edge", Qt::Key_PageDown, Qt::NoModifier, 30},
      {"the keypad's arrow", Qt::Key_Right, Qt::KeypadModifier, 31},
      // Keys that are not the ruler's.
      {"up", Qt::Key_Up, Qt::NoModifier, 31},
      {"down", Qt::Key_Down, Qt::NoModifier, 31},
      {"space", Qt::Key_Space, Qt::NoModifier, 31},
      {"a letter", Qt::Key_C, Qt::NoModifier, 31},
      {"shift and an arrow", Qt::Key_Left, Qt::ShiftModifier, 31},
      {"ctrl and End", Qt::Key_End, Qt::ControlModifier, 31},
      {"alt and Home", Qt::Key_Home, Qt::AltModifier, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Key(c.key, c.modifiers);
    EXPECT_EQ(w.VerticalRuler()->Left(), c.left);
    EXPECT_EQ(w.VerticalRuler()->Top(), -15);
    EXPECT_EQ(QApplication::focusWidget(), w.VerticalRuler());
  }
  // Nothing else moved: the flight, the sliders, the figures.
  EXPECT_EQ(w->Flight().PosX, flight.PosX);
  EXPECT_EQ(w->Flight().VelY, flight.VelY);
  EXPECT_EQ(w.SpeedSlider()->Position(), 40);
  EXPECT_EQ(w.AngleSlider()->Position(), 45);
  EXPECT_EQ(w->Shape1->Left(), 0);
}

TEST_F(RulerKeysTest, EnterPutsTheRulerAtTheBallsCentre) {
  // The ruler's left edge, where its marks start, on the ball's middle
  // column (left + 8 of 17): where a press there would put it.
  TabToTheRuler();
  Key(Qt::Key_Return);
  EXPECT_EQ(w.VerticalRuler()->Left(), 8);                  // the ball at rest on the cart
  for (int tick = 0; tick < 17; ++tick) w->Timer1->Fire();  // at the top of the path
  const int ball = w->Shape1->Left();
  ASSERT_GT(ball, 200);
  Key(Qt::Key_Enter);  // the keypad's Enter
  EXPECT_EQ(w.VerticalRuler()->Left(), ball + 8);
  // The marks then start at the ball's middle column, its left half in view.
  const QImage shot = Grab(*w);
  const int top = w->Shape1->Top();
  EXPECT_TRUE(IsBlack(shot.pixel(ball + 8, 10)));   // a long mark's tip
  EXPECT_TRUE(IsBlack(shot.pixel(ball + 7, top)));  // the ball's top row
  EXPECT_TRUE(IsBlack(shot.pixel(ball, top + 8)));  // and its left edge
  EXPECT_TRUE(Is(shot.pixel(ball + 4, top + 8), lab::clWhite));
  // A ball beyond the client area: the ruler goes no further than the mouse
  // can put it.
  w->Shape1->MoveTo(700, 100);
  Key(Qt::Key_Return);
  EXPECT_EQ(w.VerticalRuler()->Left(), 631);
}

TEST_F(RulerKeysTest, TheMouseWorksAsItDoesWithoutTheKeys) {
  // A click on the ruler takes no focus and moves nothing; a press on the
  // field moves the ruler whether or not it has the focus, and leaves the
  // focus where it was.
  w.AngleSlider()->setFocus(Qt::TabFocusReason);
  Press({605, 100});
  EXPECT_EQ(QApplication::focusWidget(), w.AngleSlider());
  EXPECT_EQ(w.VerticalRuler()->Left(), 600);
  Press({300, 200});
  EXPECT_EQ(w.VerticalRuler()->Left(), 300);
  EXPECT_EQ(QApplication::focusWidget(), w.AngleSlider());
  TabToTheRuler();
  Press({200, 200});
  EXPECT_EQ(w.VerticalRuler()->Left(), 200);
  EXPECT_EQ(QApplication::focusWidget(), w.VerticalRuler());
  Key(Qt::Key_Right);
  EXPECT_EQ(w.VerticalRuler()->Left(), 201);
}

TEST_F(RulerKeysTest, TheFocusMarkIsAllThatChangesAndGoesWithTheFocus) {
  // The dots run two pixels inside the part of the ruler in view: columns
  // left + 2 to the window's last column less 2 at most, rows 2 to 367.
  auto Dots = [](int left) {
    return QRect(QPoint(left + 2, 2), QPoint(std::min(left + 30, 629), 367));
  };
  // A dot of the dotted rectangle: on its edge, every other pixel from its
  // top-left corner.
  auto IsDot = [](const QRect& r, int x, int y) {
    const bool edge =
        r.contains(x, y) && (x == r.left() || x == r.right() || y == r.top() || y == r.bottom());
    return edge && (x - r.left() + y - r.top()) % 2 == 0;
  };
  for (int left : {600, 620, 0}) {
    SCOPED_TRACE(left);
    w.VerticalRuler()->SetLeft(left);
    w.AngleSlider()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(w.AngleSlider(), Qt::Key_Shift);  // the keyboard in use: marks show
    const QImage before = Grab(*w);
    TabToTheRuler();
    const QImage marked = Grab(*w);
    const QRect dots = Dots(left);
    const QRect slider(w.AngleSlider()->mapTo(w.get(), QPoint(0, 0)), w.AngleSlider()->size());
    int changed = 0, dotted = 0;
    for (int y = 0; y < marked.height(); ++y)
      for (int x = 0; x < marked.width(); ++x) {
        if (slider.contains(x, y)) continue;  // the slider's own mark went
        if (IsDot(dots, x, y)) {
          dotted += IsBlack(marked.pixel(x, y));
        } else if (marked.pixel(x, y) != before.pixel(x, y)) {
          EXPECT_LT(++changed, 5) << "pixel " << x << "," << y << " changed";
        }
      }
    EXPECT_EQ(changed, 0);
    int dotCount = 0;
    for (int y = dots.top(); y <= dots.bottom(); ++y)
      for (int x = dots.left(); x <= dots.right(); ++x) dotCount += IsDot(dots, x, y);
    EXPECT_EQ(dotted, dotCount);  // every dot is there
    // Tab on: the ruler is as it was before it had the focus.
    Key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w.BeginButton());
    const QImage after = Grab(*w);
    const QRect ruler = w.VerticalRuler()->geometry() & w->rect();
    EXPECT_EQ(after.copy(ruler), before.copy(ruler));
  }
}

}  // namespace
