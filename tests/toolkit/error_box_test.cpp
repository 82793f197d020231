// The application's default error box and the guard that handlers run under.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <ostream>
#include <stdexcept>
#include <string>

#include "model/conversion_error.h"
#include "model/number_text.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"
#include "toolkit/application.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/timer.h"

namespace {

// ParseReal throws out of the lambda, so the assignment after it is skipped and Guard turns the
// exception into a box. The watcher is created first so that it is in place when the box appears
// inside Guard.
TEST(ErrorBox, ConversionErrorEndsTheHandlerAndShowsTheBox) {
  lab_test::ErrorBoxWatcher watcher;
  bool after = false;
  lab::TApplication::Guard([&] {
    lab::ParseReal("45°");
    after = true;
  });
  EXPECT_FALSE(after);
  ASSERT_EQ(watcher.Boxes().size(), 1u);
  const auto& box = watcher.Boxes()[0];
  // The whole input is quoted, not just the part that failed to parse, and the box ends the
  // message with a full stop.
  EXPECT_EQ(box.text, QString::fromUtf8("'45°' is not a valid floating point value."));
  EXPECT_EQ(box.caption, QStringLiteral("projectile-lab"));
  EXPECT_EQ(box.icon, QMessageBox::Critical);
  EXPECT_TRUE(box.okOnly);
}

struct FullStopCase {
  const char* name;
  const char* message;
  const char* shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const FullStopCase& c, std::ostream* os) { *os << c.name; }

class ErrorBoxFullStop : public ::testing::TestWithParam<FullStopCase> {};

// Checks the text rule directly, with no box raised. An empty message has no full stop at its end
// either, so it becomes "." rather than staying empty.
TEST_P(ErrorBoxFullStop, IsAppendedOnlyWhenMissing) {
  EXPECT_EQ(lab::TApplication::ErrorBoxText(GetParam().message),
            QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxFullStop,
    ::testing::Values(FullStopCase{"Missing", "'' is not a valid floating point value",
                                   "'' is not a valid floating point value."},
                      FullStopCase{"AlreadyThere", "Already ends.", "Already ends."},
                      FullStopCase{"Empty", "", "."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ErrorBox, TextIsShownPlainNotAsMarkup) {
  lab_test::ErrorBoxWatcher watcher;
  lab::TApplication::Guard(
      [] { throw lab::EConvertError(lab::ConversionErrorMessage("<b>x</b>")); });
  ASSERT_EQ(watcher.Boxes().size(), 1u);
  EXPECT_EQ(watcher.Boxes()[0].text,
            QStringLiteral("'<b>x</b>' is not a valid floating point value."));
  // The text reads back the same whichever format is set, so only this check tells plain text from
  // markup.
  EXPECT_EQ(watcher.Boxes()[0].format, Qt::PlainText);
}

TEST(ErrorBox, TimerKeepsTickingBehindTheBox) {
  QObject owner;
  lab::TTimer timer(&owner);
  timer.SetInterval(20);
  int ticks = 0;
  // Counts only the ticks that find a message box as the active modal widget; `ticks` counts every
  // one.
  int ticksWhileShown = 0;
  // The pupil reads the box for as long as five ticks take, then answers it.
  timer.OnTimer = [&] {
    ++ticks;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    ++ticksWhileShown;
    // The fifth tick closes the box, which ends its event loop and lets ShowException return.
    if (ticksWhileShown == 5) box->accept();
  };
  timer.SetEnabled(true);
  // A box behind which the timer stood still would never be answered.
  QTimer giveUp;
  giveUp.setSingleShot(true);
  // If the ticks never reach five, this rejects the box after HangBoundMs, so the blocked call
  // returns and the count below fails instead of the test hanging.
  QObject::connect(&giveUp, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
  });
  giveUp.start(lab_test::HangBoundMs);
  lab::TApplication::ShowException("'x' is not a valid floating point value");
  timer.SetEnabled(false);
  EXPECT_EQ(ticksWhileShown, 5);
  EXPECT_GE(ticks, 5);
}

TEST(ErrorBox, ADragInProgressIsCancelledBeforeTheBox) {
  QWidget window;
  window.resize(200, 60);
  auto* bar = new lab::TScrollBar(&window);
  bar->SetBounds(10, 10, 120, 16);
  bar->SetRange(0, 90);
  bar->SetPosition(0);
  int changes = 0;
  // Starts true so that the test also fails if WhileShown is never called.
  bool draggingWhenShown = true;
  // Every change throws, so a drag that survived the first box would raise a second one on the
  // next move.
  bar->OnChange = [&] {
    ++changes;
    throw lab::EConvertError(lab::ConversionErrorMessage(""));
  };
  window.show();
  (void)lab_test::WaitForExposed(&window);
  lab_test::ErrorBoxWatcher watcher;
  // The bar as it is while the box is up.
  watcher.WhileShown = [&](QMessageBox&) { draggingWhenShown = bar->isSliderDown(); };

  const QPoint start = lab_test::SliderPart(bar, QStyle::SC_ScrollBarSlider).center();
  QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
  // The bar has 90 steps in at most 120 pixels, so 10 pixels are worth at least 7 positions and
  // the move is sure to change the value.
  QTest::mouseMove(bar, start + QPoint(10, 0));  // first change: error, drag cancelled
  QTest::mouseMove(bar, start + QPoint(20, 0));  // the mouse no longer drags the thumb
  QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(20, 0));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(watcher.Boxes().size(), 1u);
  // This is the check on the order: after the release the thumb would be up in any case, but here
  // it was already up while the box was shown.
  EXPECT_FALSE(draggingWhenShown);
  EXPECT_FALSE(bar->isSliderDown());
}

// Guard is not limited to conversion errors: a standard exception's message gets a box and the
// added full stop too.
TEST(ErrorBox, OtherExceptionsAreShownToo) {
  lab_test::ErrorBoxWatcher watcher;
  lab::TApplication::Guard([] { throw std::runtime_error("Out of memory"); });
  ASSERT_EQ(watcher.Boxes().size(), 1u);
  EXPECT_EQ(watcher.Boxes()[0].text, QStringLiteral("Out of memory."));
}

}  // namespace
