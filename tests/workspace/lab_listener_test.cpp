// What the lab window tells its listener (the lab journal): each «стоп» with
// the launch and the readout, Ctrl+J on every screen, and a close it may
// refuse. Without a listener nothing is reported and every close goes ahead.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"
#include "workspace/lab_listener.h"

namespace {

using lab_test::LabWindow;

class RecordingListener : public lab::LabListener {
 public:
  void FlightStopped(const lab::StoppedFlight& flight) override { stops.push_back(flight); }
  void JournalRequested() override { ++journalRequests; }
  bool LabMayClose() override {
    ++closeQuestions;
    return allowClose;
  }
  std::vector<lab::StoppedFlight> stops;
  int journalRequests = 0;
  int closeQuestions = 0;
  bool allowClose = true;
};

class LabListenerTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }
  void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }
  RecordingListener listener;
};

struct StopCase {
  const char* name;
  int speedSlider;    // speed slider position reached with its keys
  const char* angle;  // typed into the angle field before «начало»
  int ticks;
  double speed, angle_, timeS;
  const char* readout;
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class LabListenerStops : public LabListenerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(LabListenerStops, EachStopReportsTheLaunchAndTheReadout) {
  const StopCase& c = GetParam();
  LabWindow w;
  w->SetListener(&listener);
  w->ScrollBar1->setFocus();
  for (int p = 40; p > c.speedSlider; --p) QTest::keyClick(w->ScrollBar1, Qt::Key_Left);
  lab_test::TypeInto(w->Edit2, QString::fromUtf8(c.angle));
  Click(w->Button2);  // начало
  Click(w->Button1);  // пуск
  for (int i = 0; i < c.ticks; ++i) w->Timer1->Fire();
  Click(w->Button3);  // стоп
  ASSERT_EQ(listener.stops.size(), 1u);
  EXPECT_EQ(listener.stops[0].speed, c.speed);
  EXPECT_EQ(listener.stops[0].angle, c.angle_);
  EXPECT_EQ(listener.stops[0].timeS, c.timeS);
  EXPECT_EQ(w->Edit3->Text(), QString::fromUtf8(c.readout));
}

INSTANTIATE_TEST_SUITE_P(
    Stops, LabListenerStops,
    ::testing::Values(StopCase{"DefaultsAtTheLanding", 40, "45", 35, 40, 45, 0.7, "0,7"},
                      StopCase{"SlowerWithATypedAngle", 30, "30,5", 12, 30, 30.5, 0.24, "0,24"},
                      StopCase{"AtOnce", 40, "90", 0, 40, 90, 0, "0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LabListenerTest, OnlyStopReportsAFlight) {
  LabWindow w;
  w->SetListener(&listener);
  Click(w->Button1);
  w->Timer1->Fire();
  Click(w->Button2);
  w->Timer1->Fire();
  EXPECT_TRUE(listener.stops.empty());
  Click(w->Button3);
  EXPECT_EQ(listener.stops.size(), 1u);
}

TEST_F(LabListenerTest, CtrlJAsksForTheJournalOnEveryScreen) {
  LabWindow w(/*passTitleScreens=*/false);
  w->SetListener(&listener);
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);  // title screen
  EXPECT_EQ(listener.journalRequests, 1);
  Click(w->Button7);  // описание работы: the theory screen
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  Click(w->Panel8);      // OK: the workspace
  w->Edit1->setFocus();  // also from inside a field
  QTest::keyClick(w->Edit1, Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(w->Edit1->Text(), "40");
  Click(w->Button4);  // ход работы: the procedure screen
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(listener.journalRequests, 4);
}

TEST_F(LabListenerTest, ARefusedCloseKeepsTheWindowOpen) {
  LabWindow w;
  w->SetListener(&listener);
  listener.allowClose = false;
  Click(w->Button5);  // выход
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(listener.closeQuestions, 1);
  listener.allowClose = true;
  Click(w->Button5);
  EXPECT_FALSE(w->isVisible());
}

// Every top-level window shown, but the lab's own.
int OtherWindowsShown(const QWidget* lab) {
  int shown = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != lab && w->isVisible()) ++shown;
  return shown;
}

// A window that never had a listener, and one whose listener was taken
// away (the journal gone): a stop, Ctrl+J and a close reach nobody, nothing
// opens, and the close goes ahead.
class WithoutAListener : public LabListenerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WithoutAListener, NothingIsAskedOrReported) {
  LabWindow w;
  if (GetParam()) {
    w->SetListener(&listener);
    w->SetListener(nullptr);
  }
  listener.allowClose = false;  // it would keep the window open if asked
  const int othersBefore = OtherWindowsShown(w.get());
  Click(w->Button1);
  w->Timer1->Fire();
  Click(w->Button3);
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(OtherWindowsShown(w.get()), othersBefore);
  Click(w->Button5);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(listener.stops.empty());
  EXPECT_EQ(listener.journalRequests, 0);
  EXPECT_EQ(listener.closeQuestions, 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, WithoutAListener, ::testing::Bool(), [](const auto& info) {
  return std::string(info.param ? "ListenerTakenAway" : "NeverAListener");
});

}  // namespace
