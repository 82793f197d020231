// A long flight in the real window: 2^17 ticks through the timer's handler
// (about 44 minutes of 20 ms ticks), past the point where the model's PosY
// leaves the 32-bit range and the figures reach their bound, with the window
// repainting as it goes. The figures, the widgets' geometry and the readout
// must stay sound at the bound as in the model alone.
//
// Memory stays flat: after the first 4096 ticks and their repaint (the
// warm-up, whose repaints have filled Qt's caches of glyphs), the heap in
// use at each repaint stays within HeapGrowthLimit of what it was then. A
// readout text kept at every tick would add some 4 MB over the run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <string>

#include "model/flight_constants.h"
#include "model/number_text.h"
#include "tests/reliability/heap_in_use.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "tests/support/timer_hold.h"
#include "toolkit/colors.h"

namespace {

constexpr int Ticks = 1 << 17;
constexpr int RepaintEvery = 4096;
// The growth seen after the warm-up is a few hundred bytes at most (Qt's
// small pools settling); the margin leaves room for a cache to grow once
// more, and is still less than a byte per tick of the run.
constexpr long HeapGrowthLimit = 64 * 1024;

struct WindowSoakCase {
  const char* name;
  const char* typedSpeed;  // typed into the speed field, read by an angle-slider change
};

void PrintTo(const WindowSoakCase& c, std::ostream* os) { *os << c.name; }

class WindowSoak : public ::testing::TestWithParam<WindowSoakCase> {};

TEST_P(WindowSoak, FiguresStaySoundAtTheBound) {
  lab_test::TimerHold hold;  // only the loop below ticks
  lab_test::LabWindow window;
  if (GetParam().typedSpeed != nullptr) {
    lab_test::TypeInto(window->Edit1, QString::fromUtf8(GetParam().typedSpeed));
    lab_test::ClickSliderPart(window->ScrollBar2, QStyle::SC_ScrollBarAddLine);
    lab_test::ClickSliderPart(window->ScrollBar2, QStyle::SC_ScrollBarSubLine);  // back to 45
  }
  QTest::mouseClick(window->Button1, Qt::LeftButton);
  ASSERT_TRUE(window->Timer1->Enabled());
  const lab::TShape* ball = window->Shape1;
  long heapAfterWarmUp = 0, heapGrowth = 0;
  for (int tick = 1; tick <= Ticks; ++tick) {
    window->Timer1->Fire();
    const int left = ball->Left(), top = ball->Top();
    ASSERT_LE(std::abs(left), lab::FigureCoordLimit) << "tick " << tick;
    ASSERT_LE(std::abs(top), lab::FigureCoordLimit) << "tick " << tick;
    ASSERT_LE(top, 353) << "tick " << tick;
    ASSERT_EQ(window->Shape2->Left(), left) << "tick " << tick;
    ASSERT_EQ(window->Shape4->Left(), window->Shape3->Left() + 39) << "tick " << tick;
    if (tick % RepaintEvery == 0) {
      QApplication::processEvents();  // repaint where the figures went
      const long heap = static_cast<long>(lab_test::HeapBytesInUse());
      if (tick == RepaintEvery) heapAfterWarmUp = heap;
      heapGrowth = std::max(heapGrowth, heap - heapAfterWarmUp);
    }
  }
  EXPECT_EQ(window->Edit3->Text().toStdString(), "2621" + lab::DecimalSeparator() + "44");
  EXPECT_EQ(ball->Left(), lab::FigureCoordLimit);
  EXPECT_LE(heapGrowth, HeapGrowthLimit)
      << "heap in use after the warm-up " << heapAfterWarmUp << " bytes";
  RecordProperty("heap_bytes_after_warm_up", std::to_string(heapAfterWarmUp));
  RecordProperty("heap_growth_bytes", std::to_string(heapGrowth));
  QTest::mouseClick(window->Button3, Qt::LeftButton);
  // The window still paints whole with the figures far outside it: as a
  // window given the same input that never flew, with the same readout,
  // and with its figures' places bare (the soaked figures are a thousand
  // screens away).
  lab_test::LabWindow same;
  if (GetParam().typedSpeed != nullptr) {
    lab_test::TypeInto(same->Edit1, QString::fromUtf8(GetParam().typedSpeed));
    lab_test::ClickSliderPart(same->ScrollBar2, QStyle::SC_ScrollBarAddLine);
    lab_test::ClickSliderPart(same->ScrollBar2, QStyle::SC_ScrollBarSubLine);
  }
  QTest::mouseClick(same->Button1, Qt::LeftButton);
  QTest::mouseClick(same->Button3, Qt::LeftButton);
  same->Edit3->SetText(window->Edit3->Text());
  // Neither window shows a focus: the pupil's keys went to another window.
  for (lab::TForm1* w : {window.get(), same.get()})
    if (w->focusWidget()) w->focusWidget()->clearFocus();
  QApplication::processEvents();
  QImage expected = same->grab().toImage();
  QRegion figures;
  for (const lab::TShape* s : {same->Shape1, same->Shape2, same->Shape3, same->Shape4})
    figures += s->BoundsRect();
  for (QWidget* child : same->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child->isVisible()) figures -= child->geometry();
  for (const QRect& r : figures)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) expected.setPixelColor(x, y, lab::clBtnFace);
  const QImage shot = window->grab().toImage();
  ASSERT_EQ(shot.size(), expected.size());
  int wrong = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x)
      if (shot.pixelColor(x, y) != expected.pixelColor(x, y) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " is "
                      << shot.pixelColor(x, y).name().toStdString() << ", not "
                      << expected.pixelColor(x, y).name().toStdString();
  EXPECT_EQ(wrong, 0);
}

const WindowSoakCase Cases[] = {{"Defaults", nullptr}, {"TypedSpeed1e300", "1e300"}};

INSTANTIATE_TEST_SUITE_P(Inputs, WindowSoak, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
