// The decimal separator of the user's locale, through the real window. The
// program is run by ctest once on a comma locale (ru_RU) and once on a
// full-stop locale (C.UTF-8), set the way a desktop sets it: LC_ALL in the
// environment, which both Qt and the C library read at start. On each, the
// fields read, and the readout shows, the locale's separator and only it;
// the C library's own notion of the separator does not matter; and a change
// of the locale while the program runs is followed from the next parse on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QTest>
#include <clocale>
#include <cmath>
#include <ostream>
#include <string>

#include "model/number_text.h"
#include "tests/support/error_box_watcher.h"
#include "tests/support/input.h"
#include "tests/support/lab_window.h"

namespace {

using lab_test::ClickSliderPart;
using lab_test::TypeInto;

// The separator each locale the tests are run on gives.
QString ExpectedSeparator() {
  const QByteArray lcAll = qgetenv("LC_ALL");
  if (lcAll.startsWith("ru_") || lcAll.startsWith("de_") || lcAll.startsWith("fr_")) return ",";
  return ".";
}

QString Other(const QString& separator) { return separator == "," ? "." : ","; }

// The angles the tests type, in radians as the lab takes them (its pi is
// 3.141592): degrees × 3.141592 / 180, worked out in fractions and rounded
// to the nearest double.
constexpr double Rad45 = 0.785398;              // 392699/500000 exactly
constexpr double Rad30_5 = 0.5323253111111111;  // 23954639/45000000
constexpr double Rad12_5 = 0.21816611111111112;
constexpr double Rad0_5 = 0.008726644444444445;
constexpr double Rad10 = 0.17453288888888888;

class LocaleTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Back to the locale the program started on.
    QLocale::setDefault(QLocale::system());
    Announce();
  }

  // What the system does when the user changes the regional settings.
  void Announce() {
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(qApp, &change);
  }

  QString Separator() const { return QString::fromStdString(lab::DecimalSeparator()); }

  // Types an angle and presses "начало"; the angle the model then holds.
  void ResetWithAngle(const QString& text) {
    TypeInto(window->Edit2, text);
    QTest::mouseClick(window->Button2, Qt::LeftButton);
  }

  // The readout after n ticks from a reset.
  QString ReadoutAfter(int n) {
    QTest::mouseClick(window->Button2, Qt::LeftButton);
    for (int i = 0; i < n; ++i) window->Timer1->Fire();
    return window->Edit3->Text();
  }

  lab_test::ErrorBoxWatcher boxes;
  lab_test::LabWindow window;
};

TEST_F(LocaleTest, SeparatorComesFromTheLocale) {
  ASSERT_FALSE(qgetenv("LC_ALL").isEmpty()) << "run by ctest with LC_ALL set";
  EXPECT_EQ(Separator(), ExpectedSeparator());
  EXPECT_EQ(QLocale().decimalPoint(), ExpectedSeparator());
}

// What the fields accept, and the error box for what they do not, on this
// run's locale. In a case's text «@» stands for the locale's separator and
// «#» for the other one.
struct TypedAngle {
  const char* name;
  const char* text;
  bool accepted;
  double radians;  // what the model takes, when accepted
};

void PrintTo(const TypedAngle& c, std::ostream* os) { *os << c.name; }

QString WithSeparators(const char* text) {
  const QString sep = ExpectedSeparator();
  return QString::fromUtf8(text).replace('@', sep).replace('#', Other(sep));
}

class FieldsRead : public LocaleTest, public ::testing::WithParamInterface<TypedAngle> {};

TEST_P(FieldsRead, OnlyTheLocalesSeparator) {
  const TypedAngle& c = GetParam();
  const QString text = WithSeparators(c.text);
  ResetWithAngle("10");
  boxes.Clear();
  ResetWithAngle(text);
  if (c.accepted) {
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(window->Flight().AngleRad, c.radians);
  } else {
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "'" + text + "' is not a valid floating point value.");
    EXPECT_EQ(window->Flight().AngleRad, Rad10);
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, FieldsRead,
                         ::testing::Values(TypedAngle{"Whole", "45", true, Rad45},
                                           TypedAngle{"Fraction", "30@5", true, Rad30_5},
                                           TypedAngle{"ExponentAndSpaces", " 1@25E1 ", true,
                                                      Rad12_5},
                                           TypedAngle{"FractionAlone", "@5", true, Rad0_5},
                                           TypedAngle{"TheOtherSeparator", "30#5", false, 0},
                                           TypedAngle{"TwoSeparators", "30@5@1", false, 0},
                                           TypedAngle{"ADegreeSign", "30°", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A typed speed is read by the angle slider, with the same separator.
TEST_F(LocaleTest, TheAngleSliderReadsTheTypedSpeedWithTheLocalesSeparator) {
  const QString sep = ExpectedSeparator();
  TypeInto(window->Edit1, "12" + sep + "5");
  boxes.Clear();
  ClickSliderPart(window->ScrollBar2, QStyle::SC_ScrollBarAddLine);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(window->Flight().Speed, 7.375);  // 12,5 cm/s × 0,59 pixels per tick
  TypeInto(window->Edit1, "12" + Other(sep) + "5");
  ClickSliderPart(window->ScrollBar2, QStyle::SC_ScrollBarAddLine);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "'12" + Other(sep) + "5' is not a valid floating point value.");
}

TEST_F(LocaleTest, ReadoutShowsTheLocalesSeparator) {
  const QString sep = ExpectedSeparator();
  EXPECT_EQ(ReadoutAfter(1), "0" + sep + "02");
  EXPECT_EQ(ReadoutAfter(5), "0" + sep + "1");
  EXPECT_EQ(ReadoutAfter(50), "1");
  EXPECT_EQ(ReadoutAfter(51), "1" + sep + "02");
}

// The C library may be set to a locale whose separator is the other one (a
// desktop whose LC_NUMERIC differs from the one Qt reads, or a library that
// calls setlocale): the fields and the readout go on with the program's own.
TEST_F(LocaleTest, TheCLibrarysSeparatorDoesNotMatter) {
  const QString sep = ExpectedSeparator();
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  const char* other = sep == "," ? "C.UTF-8" : "ru_RU.UTF-8";
  if (std::setlocale(LC_NUMERIC, other) == nullptr)
    GTEST_SKIP() << other << " is not installed (scripts/install-deps makes ru_RU.UTF-8)";
  ASSERT_STREQ(std::localeconv()->decimal_point, Other(sep).toStdString().c_str());
  ResetWithAngle("30" + sep + "5");
  const double angle = window->Flight().AngleRad;
  const QString readout = ReadoutAfter(1);
  std::setlocale(LC_NUMERIC, saved.c_str());
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(angle, Rad30_5);
  EXPECT_EQ(readout, "0" + sep + "02");
}

// The user switches the regional settings while the program runs: the next
// parse and the next tick follow the new separator.
TEST_F(LocaleTest, ChangeWhileRunningIsFollowedByTheNextParse) {
  const QString before = ExpectedSeparator();
  const QString after = Other(before);
  QTest::mouseClick(window->Button1, Qt::LeftButton);  // a flight under way
  window->Timer1->Fire();
  ASSERT_EQ(window->Edit3->Text(), "0" + before + "02");

  QLocale::setDefault(after == "," ? QLocale(QLocale::Russian, QLocale::Russia)
                                   : QLocale(QLocale::English, QLocale::UnitedStates));
  Announce();
  EXPECT_EQ(Separator(), after);

  window->Timer1->Fire();
  EXPECT_EQ(window->Edit3->Text(), "0" + after + "04");
  boxes.Clear();
  ResetWithAngle("30" + after + "5");
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(window->Flight().AngleRad, Rad30_5);
  ResetWithAngle("20" + before + "5");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "'20" + before + "5' is not a valid floating point value.");
  QTest::mouseClick(window->Button3, Qt::LeftButton);
}

}  // namespace
