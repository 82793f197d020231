// The launch parameter panel driven with real slider clicks, keys and typing:
// what each slider writes and reads, and what is left when a field's text is
// not a number.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>

#include "model/number_text.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;
using lab_test::TypeInto;

constexpr double kDegree = 3.141592 / 180;

class ParameterPanelTest : public ::testing::Test {
 protected:
  void SetUp() override { lab::SetDecimalSeparator(","); }
  void TearDown() override { lab::SetDecimalSeparator("."); }

  // Moves a slider by keys, as a pupil with the keyboard would.
  void KeyTo(lab::TScrollBar* bar, int position) {
    bar->setFocus();
    while (bar->Position() < position) QTest::keyClick(bar, Qt::Key_Right);
    while (bar->Position() > position) QTest::keyClick(bar, Qt::Key_Left);
  }
  void Arrow(lab::TScrollBar* bar, QStyle::SubControl which) {
    lab_test::ClickSliderPart(bar, which);
  }

  LabWindow w;
  lab_test::ErrorBoxWatcher boxes;
};

TEST_F(ParameterPanelTest, StartsAtFortyAndFortyFiveWithoutChangeEvents) {
  EXPECT_EQ(w->ScrollBar1->Position(), 40);
  EXPECT_EQ(w->ScrollBar2->Position(), 45);
  EXPECT_EQ(w->Edit1->Text(), "40");
  EXPECT_EQ(w->Edit2->Text(), "45");
  EXPECT_EQ(w->ScrollBar1->Min(), 5);
  EXPECT_EQ(w->ScrollBar1->Max(), 40);
  EXPECT_EQ(w->ScrollBar2->Min(), 0);
  EXPECT_EQ(w->ScrollBar2->Max(), 90);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ParameterPanelTest, SpeedSliderWritesTheSpeedFieldAndRelaunches) {
  KeyTo(w->ScrollBar1, 30);
  EXPECT_EQ(w->Edit1->Text(), "30");
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 17.7);
  EXPECT_NEAR(w->Flight().VelX, 17.7 * std::cos(45 * kDegree), 1e-12);
  EXPECT_NEAR(w->Flight().VelY, -17.7 * std::sin(45 * kDegree), 1e-12);
  // Nothing moves with the timer off.
  EXPECT_EQ(w->Shape1->Left(), 0);
  EXPECT_EQ(w->Flight().ElapsedMs, 0.0);
}

TEST_F(ParameterPanelTest, AngleSliderWritesTheAngleFieldAndReadsTheSpeedField) {
  KeyTo(w->ScrollBar2, 60);
  EXPECT_EQ(w->Edit2->Text(), "60");
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 23.6);
  EXPECT_NEAR(w->Flight().VelX, 11.8, 0.01);
  EXPECT_NEAR(w->Flight().VelY, -20.4, 0.05);

  // A typed speed is read by the angle slider, and only by it.
  TypeInto(w->Edit1, "10");
  Arrow(w->ScrollBar2, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(w->Edit2->Text(), "61");
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 5.9);
  QTest::mouseClick(w->Button2, Qt::LeftButton);  // the reset takes the slider's 40
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 23.6);
}

TEST_F(ParameterPanelTest, ATypedAngleHoldsUntilTheAngleSliderMoves) {
  TypeInto(w->Edit2, "30");
  QTest::mouseClick(w->Button2, Qt::LeftButton);
  EXPECT_NEAR(w->Flight().AngleRad, 30 * kDegree, 1e-15);
  EXPECT_EQ(w->ScrollBar2->Position(), 45);
  Arrow(w->ScrollBar1, QStyle::SC_ScrollBarSubLine);  // speed slider keeps 30
  EXPECT_NEAR(w->Flight().AngleRad, 30 * kDegree, 1e-15);
  Arrow(w->ScrollBar2, QStyle::SC_ScrollBarSubLine);  // angle slider replaces it
  EXPECT_EQ(w->Edit2->Text(), "44");
  EXPECT_NEAR(w->Flight().AngleRad, 44 * kDegree, 1e-15);
}

TEST_F(ParameterPanelTest, TypedAnglesFollowTheLocaleSeparator) {
  struct Case {
    const char* separator;
    const char* text;
    bool accepted;
  } cases[] = {
      {",", "45,5", true},  {",", "45.5", false}, {".", "45.5", true},
      {".", "45,5", false}, {",", " -12 ", true}, {",", "1e2", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.separator) + " " + c.text);
    lab::SetDecimalSeparator(c.separator);
    boxes.Clear();
    TypeInto(w->Edit2, c.text);
    QTest::mouseClick(w->Button2, Qt::LeftButton);
    EXPECT_EQ(boxes.Boxes().empty(), c.accepted);
  }
}

TEST_F(ParameterPanelTest, SpeedSliderStoppedByABadAngle) {
  const lab::FlightState before = w->Flight();
  TypeInto(w->Edit2, "");
  Arrow(w->ScrollBar1, QStyle::SC_ScrollBarSubLine);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "'' is not a valid floating point value.");
  EXPECT_EQ(w->Edit1->Text(), "39");                 // written before the failure
  EXPECT_DOUBLE_EQ(w->Flight().Speed, 39 * 0.59);    // taken before the failure
  EXPECT_EQ(w->Flight().AngleRad, before.AngleRad);  // the rest as it was
  EXPECT_EQ(w->Flight().VelX, before.VelX);
  EXPECT_EQ(w->Flight().VelY, before.VelY);
}

TEST_F(ParameterPanelTest, AngleSliderStoppedByABadSpeed) {
  const lab::FlightState before = w->Flight();
  TypeInto(w->Edit1, QString::fromUtf8("сорок"));
  Arrow(w->ScrollBar2, QStyle::SC_ScrollBarAddLine);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text,
            QString::fromUtf8("'сорок' is not a valid floating point value."));
  EXPECT_EQ(w->Edit2->Text(), "46");
  EXPECT_EQ(w->Flight().Speed, before.Speed);
  EXPECT_EQ(w->Flight().AngleRad, before.AngleRad);
  EXPECT_EQ(w->Flight().VelX, before.VelX);
  EXPECT_EQ(w->Flight().VelY, before.VelY);
}

TEST_F(ParameterPanelTest, ASliderMovedInFlightThrowsTheBallAgainFromWhereItIs) {
  QTest::mouseClick(w->Button1, Qt::LeftButton);
  for (int i = 0; i < 25; ++i) w->Timer1->Fire();  // past the peak, falling
  ASSERT_GT(w->Flight().VelY, 0);
  const lab::FlightState at = w->Flight();
  Arrow(w->ScrollBar2, QStyle::SC_ScrollBarAddLine);
  EXPECT_EQ(w->Flight().PosX, at.PosX);
  EXPECT_EQ(w->Flight().PosY, at.PosY);
  EXPECT_EQ(w->Flight().ElapsedMs, at.ElapsedMs);
  EXPECT_LT(w->Flight().VelY, 0);  // upward again
  const int top = w->Shape1->Top();
  w->Timer1->Fire();
  EXPECT_LT(w->Shape1->Top(), top);
}

TEST_F(ParameterPanelTest, KeyboardOrderOfTheParameterPanel) {
  w->Edit1->setFocus();
  QTest::keyClick(w->Edit1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->Edit2);
  QTest::keyClick(w->Edit2, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->ScrollBar1);
  QTest::keyClick(w->ScrollBar1, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->ScrollBar2);
}

TEST_F(ParameterPanelTest, FieldsShowTheirWholeText) {
  // The fields are narrow; their digits must not be cut off by the field's edge.
  struct Case {
    lab::TEdit* field;
    const char* text;
  } cases[] = {{w->Edit1, "40"}, {w->Edit2, "90"}, {w->Edit3, "0,84"}, {w->Edit3, "1,02"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    c.field->SetText(c.text);
    const QImage image = c.field->grab().toImage();
    // The rightmost column stays the face colour: the text ends inside.
    for (int y = 0; y < image.height(); ++y)
      EXPECT_EQ(image.pixelColor(image.width() - 1, y), lab::clBtnFace) << "row " << y;
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ink += image.pixelColor(x, y) != lab::clBtnFace;
    EXPECT_GT(ink, 20);
  }
}

}  // namespace
