// The two pictures on their screens, in a grab: drawn at natural size from
// the control's top-left corner, cut off by the control and by the panel; and
// a picture whose data does not decode, which leaves the control empty while
// the screen works on.

#include <gtest/gtest.h>

#include <QTest>

#include "assets/embedded_pictures.h"
#include "guide/guide_pictures.h"
#include "tests/support/lab_window.h"
#include "toolkit/colors.h"
#include "toolkit/image.h"
#include "toolkit/jpeg_image.h"

namespace {

using lab_test::LabWindow;

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Decoded(std::span<const unsigned char> data) {
  lab::TJPEGImage jpeg;
  EXPECT_TRUE(jpeg.LoadFromMemory(data));
  return jpeg.Picture();
}

bool IsFace(QRgb c) { return (c & 0xFFFFFFu) == (lab::clBtnFace.rgb() & 0xFFFFFFu); }

class GuidePicturesTest : public ::testing::Test {
 protected:
  LabWindow w{/*passTitleScreens=*/false};
};

// The title picture starts 24 pixels left of its panel and is 13 rows taller
// than its control: panel column x shows picture column x + 24, and rows 225
// to 237 of the picture are nowhere to be seen.
TEST_F(GuidePicturesTest, TitlePictureIsCutByThePanelAndByItsControl) {
  EXPECT_EQ(w->Image4->parentWidget(), w->Panel7);
  EXPECT_EQ(w->Image4->geometry(), QRect(-24, 128, 321, 225));
  const QImage picture = Decoded(lab::assets::TitlePicture());
  ASSERT_EQ(picture.size(), QSize(314, 238));
  const QImage shot = Grab(*w->Panel7);
  int wrong = 0;
  for (int y = 128; y < 128 + 225; ++y)
    for (int x = 0; x < 314 - 24; ++x)
      if (shot.pixel(x, y) != picture.pixel(x + 24, y - 128)) {
        EXPECT_LT(++wrong, 5) << x << "," << y;
      }
  EXPECT_EQ(wrong, 0);
  // Below the control and right of the picture, the panel shows.
  for (int x = 1; x < 297; x += 3)  // column 0 is the panel's bevel
    for (int y = 353; y < 128 + 238; ++y) ASSERT_TRUE(IsFace(shot.pixel(x, y))) << x << "," << y;
  for (int x = 290; x < 297; ++x)
    for (int y = 128; y < 353; y += 3) ASSERT_TRUE(IsFace(shot.pixel(x, y))) << x << "," << y;
  // Drawn there, those hidden rows would show: none of their pixels has the
  // panel's colour.
  for (int y = 225; y < 238; ++y)
    for (int x = 24; x < 314; ++x) ASSERT_FALSE(IsFace(picture.pixel(x, y))) << x << "," << y;
}

TEST_F(GuidePicturesTest, PortraitStandsAtItsNaturalSizeInItsControl) {
  EXPECT_EQ(w->Image3->parentWidget(), w->Panel6);
  EXPECT_EQ(w->Image3->geometry(), QRect(8, 48, 201, 225));
  const QImage picture = Decoded(lab::assets::PortraitPicture());
  ASSERT_EQ(picture.size(), QSize(197, 220));
  w->Button7Click();  // to the theory screen
  const QImage shot = Grab(*w->Panel6);
  int wrong = 0;
  for (int y = 0; y < 220; ++y)
    for (int x = 0; x < 197; ++x)
      if (shot.pixel(8 + x, 48 + y) != picture.pixel(x, y)) {
        EXPECT_LT(++wrong, 5) << x << "," << y;
      }
  EXPECT_EQ(wrong, 0);
  // The control's margin right of and below the picture shows the panel.
  for (int y = 48; y < 48 + 225; ++y)
    for (int x = 8 + 197; x < 8 + 201; ++x) ASSERT_TRUE(IsFace(shot.pixel(x, y))) << x << "," << y;
  for (int y = 48 + 220; y < 48 + 225; ++y)
    for (int x = 8; x < 8 + 201; ++x) ASSERT_TRUE(IsFace(shot.pixel(x, y))) << x << "," << y;
}

// A picture that fails to decode leaves its control empty: the panel shows
// through, and the screen's buttons go on working.
TEST_F(GuidePicturesTest, APictureThatDoesNotDecodeLeavesTheControlEmpty) {
  const std::vector<unsigned char> broken(500, 0);
  EXPECT_FALSE(lab::LoadJpegPicture(*w->Image4, broken));
  const auto title = lab::assets::TitlePicture();
  EXPECT_FALSE(lab::LoadJpegPicture(*w->Image3, title.first(title.size() / 3)));
  QImage shot = Grab(*w->Panel7);
  for (int y = 128; y < 353; y += 2)
    for (int x = 1; x < 297; x += 2) ASSERT_TRUE(IsFace(shot.pixel(x, y))) << x << "," << y;
  QTest::mouseClick(w->Button7, Qt::LeftButton);
  ASSERT_TRUE(w->Panel6->isVisible());
  ASSERT_FALSE(w->Panel7->isVisible());
  shot = Grab(*w->Panel6);
  for (int y = 48; y < 48 + 225; y += 2)
    for (int x = 8; x < 8 + 201; x += 2) ASSERT_TRUE(IsFace(shot.pixel(x, y))) << x << "," << y;
  QTest::mouseClick(w->Panel8, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
  EXPECT_FALSE(w->Panel6->isVisible());
  // Good data puts a picture back.
  EXPECT_TRUE(lab::LoadJpegPicture(*w->Image4, lab::assets::TitlePicture()));
  EXPECT_FALSE(IsFace(Grab(*w->Panel7).pixel(2, 200)));
}

}  // namespace
