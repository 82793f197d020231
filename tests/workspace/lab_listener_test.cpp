// What the lab window tells its listener (the lab journal): each «стоп» with
// the launch and the readout, Ctrl+J on every screen, and a close it may
// refuse. Without a listener nothing is reported and every close goes ahead.

#include <gtest/gtest.h>

#include <QTest>
#include <vector>

#include "lab_contract/lab_listener.h"
#include "model/number_text.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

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
};

TEST_F(LabListenerTest, EachStopReportsTheLaunchAndTheReadout) {
  const StopCase cases[] = {
      {"defaults at the landing", 40, "45", 35, 40, 45, 0.7},
      {"slower, typed angle", 30, "30,5", 12, 30, 30.5, 0.24},
      // As typed, to the last digit (no round trip through radians).
      {"typed angle of fifteen digits", 40, "30,1234567890123", 12, 40, 30.1234567890123, 0.24},
      {"at once", 40, "90", 0, 40, 90, 0},
  };
  for (const StopCase& c : cases) {
    LabWindow w;
    w->SetListener(&listener);
    listener.stops.clear();
    w->ScrollBar1->setFocus();
    for (int p = 40; p > c.speedSlider; --p) QTest::keyClick(w->ScrollBar1, Qt::Key_Left);
    lab_test::TypeInto(w->Edit2, QString::fromUtf8(c.angle));
    Click(w->Button2);  // начало
    Click(w->Button1);  // пуск
    for (int i = 0; i < c.ticks; ++i) w->Timer1->Fire();
    Click(w->Button3);  // стоп
    ASSERT_EQ(listener.stops.size(), 1u) << c.name;
    EXPECT_EQ(listener.stops[0].speed, c.speed) << c.name;
    EXPECT_EQ(listener.stops[0].angle, c.angle_) << c.name;
    EXPECT_EQ(listener.stops[0].timeS, c.timeS) << c.name;
    EXPECT_EQ(w->Edit3->Text(),
              c.ticks == 0 ? QString("0") : QString::number(c.timeS).replace('.', ','))
        << c.name;
  }
}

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

TEST_F(LabListenerTest, WithoutAListenerNothingIsAskedOrReported) {
  LabWindow w;
  Click(w->Button1);
  Click(w->Button3);
  QTest::keyClick(w.get(), Qt::Key_J, Qt::ControlModifier);
  Click(w->Button5);
  EXPECT_FALSE(w->isVisible());
}

}  // namespace
