// The launch parameter panel driven with real slider clicks, keys and typing:
// what each slider writes and reads, and what is left when a field's text is
// not a number.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <ostream>
#include <string>

#include "model/number_text.h"
#include "tests/support/case_name.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

namespace {

using lab_test::LabWindow;
using lab_test::TypeInto;

constexpr double Degree = 3.141592 / 180;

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
  EXPECT_NEAR(w->Flight().VelX, 17.7 * std::cos(45 * Degree), 1e-12);
  EXPECT_NEAR(w->Flight().VelY, -17.7 * std::sin(45 * Degree), 1e-12);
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
  EXPECT_NEAR(w->Flight().AngleRad, 30 * Degree, 1e-15);
  EXPECT_EQ(w->ScrollBar2->Position(), 45);
  Arrow(w->ScrollBar1, QStyle::SC_ScrollBarSubLine);  // speed slider keeps 30
  EXPECT_NEAR(w->Flight().AngleRad, 30 * Degree, 1e-15);
  Arrow(w->ScrollBar2, QStyle::SC_ScrollBarSubLine);  // angle slider replaces it
  EXPECT_EQ(w->Edit2->Text(), "44");
  EXPECT_NEAR(w->Flight().AngleRad, 44 * Degree, 1e-15);
}

struct TypedAngle {
  const char* separator;
  const char* text;
  bool accepted;
};

void PrintTo(const TypedAngle& c, std::ostream* os) {
  *os << lab_test::CaseName(c.text) << " with " << c.separator;
}

class TypedAngles : public ParameterPanelTest, public ::testing::WithParamInterface<TypedAngle> {};

TEST_P(TypedAngles, FollowTheLocaleSeparator) {
  const TypedAngle& c = GetParam();
  lab::SetDecimalSeparator(c.separator);
  boxes.Clear();
  TypeInto(w->Edit2, c.text);
  QTest::mouseClick(w->Button2, Qt::LeftButton);
  EXPECT_EQ(boxes.Boxes().empty(), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedAngles,
    ::testing::Values(TypedAngle{",", "45,5", true}, TypedAngle{",", "45.5", false},
                      TypedAngle{".", "45.5", true}, TypedAngle{".", "45,5", false},
                      TypedAngle{",", " -12 ", true}, TypedAngle{",", "1e2", true}),
    [](const auto& info) {
      return std::string(*info.param.separator == ',' ? "Comma_" : "Point_") +
             lab_test::CaseName(info.param.text);
    });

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

// The text's ink in a grab of a field: the pixels darker than the face.
// A stroke's width is measured by its ink, not by its pixels: a stem that
// the hinting leaves between two pixel columns covers both in part.
struct Ink {
  int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
  int pixels = 0, runs = 0;  // dark pixels, and the horizontal runs they form
  double coverage = 0;       // the ink of every pixel, 1 for a pixel of the text's colour
  int Height() const { return bottom - top + 1; }
  double Stroke() const { return runs ? coverage / runs : 0; }
};

Ink InkOf(const QImage& image) {
  const int face = qGray(image.pixel(image.width() - 1, 0));  // the field's own colour
  const int text = qGray(lab::clNavy.rgb());
  Ink ink;
  for (int y = 0; y < image.height(); ++y) {
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
      const int gray = qGray(image.pixel(x, y));
      ink.coverage += std::clamp(double(face - gray) / (face - text), 0.0, 1.0);
      const bool dark = gray < 120;
      if (dark) {
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
        ++ink.pixels;
        if (!inRun) ++ink.runs;
      }
      inRun = dark;
    }
  }
  return ink;
}

// What a field shows of a text it was given, and the same text in a field of
// the same font wide enough for any text.
struct Shown {
  QImage field, wide;
};

Shown ShowIn(lab::TEdit* field, const QString& text) {
  field->SetText(text);
  lab::TEdit wide(field->parentWidget());
  wide.SetBounds(0, 0, 300, field->height());
  wide.setFont(field->font());
  wide.SetFontColor(lab::clNavy);
  wide.SetText(text);
  wide.show();
  return {field->grab().toImage(), wide.grab().toImage()};
}

// The fields are narrow; their digits must not be cut off by the field's
// edge: each text ends inside its field, and the field shows all of it.
struct FieldText {
  const char* field;
  lab::TEdit* lab::TForm1::*member;
  const char* text;
};

void PrintTo(const FieldText& c, std::ostream* os) { *os << c.field << " " << c.text; }

class FieldsShow : public ParameterPanelTest, public ::testing::WithParamInterface<FieldText> {};

TEST_P(FieldsShow, TheirWholeText) {
  lab::TEdit* field = (*w).*GetParam().member;
  const Shown shown = ShowIn(field, GetParam().text);
  const Ink ink = InkOf(shown.wide);
  EXPECT_GT(ink.pixels, 10);
  EXPECT_LT(ink.right, field->width()) << "the text is wider than its field";
  EXPECT_EQ(shown.field, shown.wide.copy(0, 0, field->width(), field->height()));
}

INSTANTIATE_TEST_SUITE_P(Texts, FieldsShow,
                         ::testing::Values(FieldText{"Speed", &lab::TForm1::Edit1, "40"},
                                           FieldText{"Speed", &lab::TForm1::Edit1, "5"},
                                           FieldText{"Angle", &lab::TForm1::Edit2, "90"},
                                           FieldText{"Angle", &lab::TForm1::Edit2, "45"},
                                           FieldText{"Angle", &lab::TForm1::Edit2, "0"},
                                           FieldText{"Angle", &lab::TForm1::Edit2, "88"},
                                           FieldText{"Time", &lab::TForm1::Edit3, "0,84"},
                                           FieldText{"Time", &lab::TForm1::Edit3, "1,02"},
                                           FieldText{"Time", &lab::TForm1::Edit3, "9,98"}),
                         [](const auto& info) {
                           return std::string(info.param.field) + "_" +
                                  lab_test::CaseName(info.param.text);
                         });

// The angle field sets its digits in a narrower face than the speed field,
// but as tall and as bold: the same digit height and top for every digit,
// and stems of the same width (measured on the upright stems of 1 and 0; the
// narrower counters of 4, 5 and 9 join runs that are apart in the wider face).
TEST_F(ParameterPanelTest, AngleDigitsMatchTheSpeedDigits) {
  for (const char* text : {"40", "45", "90", "77", "10", "1", "11"}) {
    SCOPED_TRACE(text);
    const Ink speed = InkOf(ShowIn(w->Edit1, text).wide);
    const Ink angle = InkOf(ShowIn(w->Edit2, text).wide);
    EXPECT_EQ(angle.Height(), speed.Height());
    EXPECT_EQ(angle.top, speed.top);
    EXPECT_LT(angle.right - angle.left, speed.right - speed.left) << "not narrower";
  }
  for (const char* text : {"10", "1", "11"}) {
    SCOPED_TRACE(text);
    EXPECT_NEAR(InkOf(ShowIn(w->Edit2, text).wide).Stroke(),
                InkOf(ShowIn(w->Edit1, text).wide).Stroke(), 0.35);
  }
}

}  // namespace
