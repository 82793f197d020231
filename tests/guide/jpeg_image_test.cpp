// TJPEGImage: the two pictures the program carries, pictures in every colour
// layout libjpeg reads, and damaged data of every kind, which must leave the
// picture empty and never crash.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <vector>

#include <QColor>
#include <QImage>

#include <jpeglib.h>

#include "assets/embedded_pictures.h"
#include "tests/support/case_name.h"
#include "toolkit/jpeg_image.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies the embedded bytes into a vector the test owns, so the damage tests can overwrite, cut or
// extend them while the program's own picture data stays as it is.
Bytes ToBytes(std::span<const unsigned char> data) { return Bytes(data.begin(), data.end()); }

// Encodes samples with libjpeg: `components` of 1 (grey), 3 (RGB) or 4 (CMYK,
// written with the Adobe marker, so the samples are stored inverted).
Bytes Encode(int width, int height, int components, const std::vector<unsigned char>& samples) {
  // cinfo keeps a pointer to err, so err has to live until jpeg_destroy_compress. The standard
  // handler set here ends the process on a fatal error, so an encoding failure stops the whole
  // test program instead of failing one test.
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  // With a null pointer and size zero, jpeg_mem_dest allocates the output buffer itself and
  // replaces it when it gets too small. Both variables therefore hold their final values only
  // after jpeg_finish_compress.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &out, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = components;
  // The colour space must be set before jpeg_set_defaults, which derives the stored layout from
  // it.
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  // Quality 100 brings the quantisation steps down to 1, so a flat colour comes back within the
  // small tolerance the layout tests allow.
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // jpeg_write_scanlines advances next_scanline, which both ends the loop and picks the row: at 24
  // pixels of 3 components, row 2 starts at sample 2 * 24 * 3 = 144. The const_cast only satisfies
  // JSAMPROW; the samples are read, not written.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<unsigned char*>(samples.data()) +
                   static_cast<std::size_t>(cinfo.next_scanline) * width * components;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  Bytes bytes(out, out + size);
  jpeg_destroy_compress(&cinfo);
  // The library allocated this buffer with malloc and jpeg_destroy_compress does not release it,
  // so it is freed here, after the copy into bytes.
  std::free(out);
  return bytes;
}

// A picture of `width` x `height` filled with one sample tuple.
Bytes EncodeFlat(int width, int height, std::vector<unsigned char> tuple) {
  // The length of the tuple becomes the component count, so it must be 1, 3 or 4 to match a colour
  // space in Encode.
  std::vector<unsigned char> samples;
  for (int i = 0; i < width * height; ++i)
    samples.insert(samples.end(), tuple.begin(), tuple.end());
  return Encode(width, height, static_cast<int>(tuple.size()), samples);
}

// The full state required after a failed load: no picture, every measure back at zero, and an
// error text to explain it. The checks are EXPECTs, so one run reports every part that is wrong.
void ExpectEmpty(const lab::TJPEGImage& jpeg) {
  EXPECT_TRUE(jpeg.Empty());
  EXPECT_TRUE(jpeg.Picture().isNull());
  EXPECT_EQ(jpeg.Width(), 0);
  EXPECT_EQ(jpeg.Height(), 0);
  EXPECT_EQ(jpeg.Components(), 0);
  EXPECT_FALSE(jpeg.ErrorText().isEmpty());
}

// Compares channel by channel and ignores alpha; a difference equal to the tolerance still passes.
bool NearColour(QRgb actual, QRgb expected, int tolerance) {
  return std::abs(qRed(actual) - qRed(expected)) <= tolerance &&
         std::abs(qGreen(actual) - qGreen(expected)) <= tolerance &&
         std::abs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

TEST(JpegImageAssets, TitlePictureIsAColourCannonOnBlack) {
  lab::TJPEGImage jpeg;
  ASSERT_TRUE(jpeg.LoadFromMemory(lab::assets::TitlePicture())) << jpeg.ErrorText().toStdString();
  EXPECT_EQ(jpeg.Width(), 314);
  EXPECT_EQ(jpeg.Height(), 238);
  EXPECT_EQ(jpeg.Components(), 3);
  EXPECT_EQ(jpeg.Picture().format(), QImage::Format_RGB32);
  const QImage& picture = jpeg.Picture();
  // Black ground in the corners; a good share of clearly coloured pixels (the
  // bronze barrel, the wooden carriage).
  for (const QPoint corner : {QPoint(2, 2), QPoint(311, 2), QPoint(2, 235), QPoint(311, 235)})
    EXPECT_LT(qGray(picture.pixel(corner)), 16) << corner.x() << "," << corner.y();
  // The brightness condition leaves out near-black pixels, where tiny channel differences already
  // give a high saturation. At 314 x 238 the picture has 74732 pixels, so more than 3736 must
  // count as coloured.
  int coloured = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (QColor(picture.pixel(x, y)).hsvSaturation() > 100 && qGray(picture.pixel(x, y)) > 50)
        ++coloured;
  EXPECT_GT(coloured, picture.width() * picture.height() / 20);
}

TEST(JpegImageAssets, PortraitIsGreyInThreeComponentsAndNotBlank) {
  lab::TJPEGImage jpeg;
  ASSERT_TRUE(jpeg.LoadFromMemory(lab::assets::PortraitPicture()))
      << jpeg.ErrorText().toStdString();
  EXPECT_EQ(jpeg.Width(), 197);
  EXPECT_EQ(jpeg.Height(), 220);
  EXPECT_EQ(jpeg.Components(), 3);
  const QImage& picture = jpeg.Picture();
  double sum = 0, sumSquares = 0;
  int darkest = 255, lightest = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      // The gap between the strongest and weakest channel may reach 6, which leaves room for
      // rounding in the colour conversion. The ASSERT stops at the first coloured pixel instead of
      // reporting thousands.
      ASSERT_LE(std::max({qRed(p), qGreen(p), qBlue(p)}) - std::min({qRed(p), qGreen(p), qBlue(p)}),
                6)
          << "colour at " << x << "," << y;
      const int g = qGray(p);
      sum += g;
      sumSquares += g * g;
      darkest = std::min(darkest, g);
      lightest = std::max(lightest, g);
    }
  // A likeness spans the tones from deep shadow to light, not one flat fill.
  const double n = picture.width() * picture.height();
  // Standard deviation as the root of the mean square minus the squared mean. Half the pixels at 0
  // and half at 100 would give 5000 - 2500 = 2500, so a deviation of 50; a flat fill gives 0.
  const double deviation = std::sqrt(sumSquares / n - (sum / n) * (sum / n));
  EXPECT_GT(deviation, 30.0);
  EXPECT_LT(darkest, 40);
  EXPECT_GT(lightest, 200);
}

struct Layout {
  const char* name;
  std::vector<unsigned char> stored;  // one sample tuple as written
  int components;
  QRgb expected;
};

class JpegImageLayouts : public ::testing::TestWithParam<Layout> {};

TEST_P(JpegImageLayouts, DecodeToTheColourStored) {
  const Layout& layout = GetParam();
  lab::TJPEGImage jpeg;
  ASSERT_TRUE(jpeg.LoadFromMemory(EncodeFlat(24, 16, layout.stored)))
      << jpeg.ErrorText().toStdString();
  EXPECT_EQ(jpeg.Width(), 24);
  EXPECT_EQ(jpeg.Height(), 16);
  EXPECT_EQ(jpeg.Components(), layout.components);
  for (const QPoint p : {QPoint(0, 0), QPoint(23, 15), QPoint(11, 7)})
    EXPECT_TRUE(NearColour(jpeg.Picture().pixel(p), layout.expected, 3))
        << std::hex << jpeg.Picture().pixel(p) << " expected " << layout.expected;
}

// The expected CMYK colours follow from multiplying each stored ink sample by the stored black and
// dividing by 255: {255, 0, 255, 255} gives 255, 0, 255, and a black sample of 0 turns every
// channel to 0.
INSTANTIATE_TEST_SUITE_P(
    Layouts, JpegImageLayouts,
    ::testing::Values(Layout{"Grey", {137}, 1, qRgb(137, 137, 137)},
                      Layout{"Rgb", {200, 120, 40}, 3, qRgb(200, 120, 40)},
                      // Adobe CMYK is stored inverted: 255 means no ink.
                      Layout{"AdobeCmykNoInk", {255, 255, 255, 255}, 4, qRgb(255, 255, 255)},
                      Layout{"AdobeCmykMagenta", {255, 0, 255, 255}, 4, qRgb(255, 0, 255)},
                      Layout{"AdobeCmykBlack", {255, 255, 255, 0}, 4, qRgb(0, 0, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

struct BrokenData {
  const char* name;
  Bytes data;
};

// Makes GoogleTest print the case's name instead of a dump of the object's bytes. It is found
// through the namespace of BrokenData, so it must stay beside it.
void PrintTo(const BrokenData& c, std::ostream* os) { *os << c.name; }

std::vector<BrokenData> BrokenDatas() {
  const Bytes title = ToBytes(lab::assets::TitlePicture());
  Bytes garbage(4096);
  // A fixed seed gives the same garbage in every run. The top byte of the state is used because
  // the low bits of such a generator repeat after short periods.
  uint32_t state = 12345;
  for (unsigned char& b : garbage) {
    state = state * 1664525u + 1013904223u;
    b = static_cast<unsigned char>(state >> 24);
  }
  Bytes soiThenGarbage = garbage;
  soiThenGarbage[0] = 0xFF;
  soiThenGarbage[1] = 0xD8;
  // The cases reach from data with no start marker to a picture that lacks only its last two
  // bytes. libjpeg merely warns about a missing end marker and carries on, so the last case
  // requires the loader to count that as a failure too.
  return {
      {"empty", {}},
      {"one byte", {0xFF}},
      {"start marker only", {0xFF, 0xD8}},
      {"start and end markers", {0xFF, 0xD8, 0xFF, 0xD9}},
      {"zero bytes", Bytes(2048, 0)},
      {"0xFF bytes", Bytes(2048, 0xFF)},
      {"garbage", garbage},
      {"start marker then garbage", soiThenGarbage},
      {"header only", Bytes(title.begin(), title.begin() + 600)},
      {"half the picture",
       Bytes(title.begin(), title.begin() + static_cast<long>(title.size() / 2))},
      {"all but the end marker", Bytes(title.begin(), title.end() - 2)},
  };
}

class JpegImageBrokenData : public ::testing::TestWithParam<BrokenData> {};

TEST_P(JpegImageBrokenData, LeavesThePictureEmpty) {
  lab::TJPEGImage jpeg;
  EXPECT_FALSE(jpeg.LoadFromMemory(GetParam().data));
  ExpectEmpty(jpeg);
}

INSTANTIATE_TEST_SUITE_P(Data, JpegImageBrokenData, ::testing::ValuesIn(BrokenDatas()),
                         [](const auto& info) {
                           // These names contain spaces, which GoogleTest does not accept in test
                           // names, so they pass through DescriptionName first.
                           return lab_test::DescriptionName(info.param.name);
                         });

// Covers the pointer and length overload with a null pointer, which the empty vector among the
// broken data does not pass explicitly.
TEST(JpegImageBroken, NoDataAtAllLeavesThePictureEmpty) {
  lab::TJPEGImage jpeg;
  EXPECT_FALSE(jpeg.LoadFromMemory(nullptr, 0));
  ExpectEmpty(jpeg);
}

TEST(JpegImageBroken, EveryTruncationOfBothPicturesFails) {
  for (const auto picture : {lab::assets::TitlePicture(), lab::assets::PortraitPicture()}) {
    const Bytes data = ToBytes(picture);
    // Tries lengths 0, 13, 26 and so on, always short of the full size, since the complete picture
    // would load. Each length gets a new object, so no earlier result can hide a failure.
    for (std::size_t length = 0; length < data.size(); length += 13) {
      lab::TJPEGImage jpeg;
      ASSERT_FALSE(jpeg.LoadFromMemory(data.data(), length)) << "length " << length;
      ASSERT_TRUE(jpeg.Empty()) << "length " << length;
    }
  }
}

TEST(JpegImageBroken, BytesAfterTheEndMarkerAreIgnored) {
  Bytes data = ToBytes(lab::assets::PortraitPicture());
  data.insert(data.end(), 100, 0xAB);
  lab::TJPEGImage jpeg;
  EXPECT_TRUE(jpeg.LoadFromMemory(data));
  EXPECT_EQ(jpeg.Width(), 197);
}

// Finds the frame header (SOF0..SOF2) and returns the offset of its height field.
std::size_t FrameSizeOffset(const Bytes& data) {
  // The search starts after the two-byte start marker. From the 0xFF of the frame header come two
  // marker bytes, two of length and one of precision, so the height is at i + 5 and the width at i
  // + 7. The bound keeps all of them inside the data, and 0 can mean "not found" because a real
  // result is at least 7.
  for (std::size_t i = 2; i + 9 < data.size(); ++i)
    if (data[i] == 0xFF && data[i + 1] >= 0xC0 && data[i + 1] <= 0xC2) return i + 5;
  return 0;
}

TEST(JpegImageBroken, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
  Bytes data = ToBytes(lab::assets::TitlePicture());
  const std::size_t at = FrameSizeOffset(data);
  ASSERT_NE(at, 0u);
  // 65000 x 65000: four billion pixels, 16 GB as RGB32.
  data[at] = 0xFD;
  // 0xFD 0xE8 is 253 * 256 + 232 = 65000, high byte first. That is below libjpeg's own limit of
  // 65500 a side, so the library does not reject the size by itself.
  data[at + 1] = 0xE8;
  data[at + 2] = 0xFD;
  data[at + 3] = 0xE8;
  lab::TJPEGImage jpeg;
  EXPECT_FALSE(jpeg.LoadFromMemory(data));
  ExpectEmpty(jpeg);
}

// One object goes through success, failure and success again, so neither the old picture nor the
// old error text may survive the next load.
TEST(JpegImageBroken, AFailedLoadDropsThePreviousPicture) {
  lab::TJPEGImage jpeg;
  ASSERT_TRUE(jpeg.LoadFromMemory(lab::assets::PortraitPicture()));
  const Bytes zeros(100, 0);
  EXPECT_FALSE(jpeg.LoadFromMemory(zeros));
  ExpectEmpty(jpeg);
  ASSERT_TRUE(jpeg.LoadFromMemory(lab::assets::TitlePicture()));
  EXPECT_TRUE(jpeg.ErrorText().isEmpty());
  EXPECT_EQ(jpeg.Width(), 314);
}

// Random damage to the real pictures: bytes changed, runs zeroed, runs cut
// out. Whatever happens, the decoder returns, and its result is consistent:
// a success has the size of the header it read, a failure an empty picture.
TEST(JpegImageFuzz, RandomDamageNeverCrashesAndLeavesAConsistentResult) {
  // The xorshift state must not be zero, or it would stay zero for ever. The fixed seed makes a
  // reported round repeatable, as long as the draws keep their number and order.
  uint32_t state = 2024;
  auto next = [&state](uint32_t bound) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state % bound;
  };
  int failures = 0, successes = 0;
  for (const auto picture : {lab::assets::TitlePicture(), lab::assets::PortraitPicture()}) {
    const Bytes original = ToBytes(picture);
    for (int round = 0; round < 1500; ++round) {
      Bytes data = original;
      switch (next(3)) {
        case 0:  // a few bytes changed anywhere
          for (uint32_t k = 0, n = 1 + next(8); k < n; ++k)
            data[next(static_cast<uint32_t>(data.size()))] = static_cast<unsigned char>(next(256));
          break;
        case 1: {  // a run of zero bytes
          const std::size_t at = next(static_cast<uint32_t>(data.size()));
          // The run is 1 to 64 bytes, shortened at the end of the data: starting 10 bytes before
          // the end, a draw of 64 becomes 10. Since at is below the size, at least one byte is
          // always hit.
          const std::size_t len = std::min<std::size_t>(1 + next(64), data.size() - at);
          std::fill_n(data.begin() + static_cast<long>(at), len, 0);
          break;
        }
        default: {  // a run cut out
          const std::size_t at = next(static_cast<uint32_t>(data.size()));
          const std::size_t len = std::min<std::size_t>(1 + next(64), data.size() - at);
          // Unlike the other two kinds of damage, this moves all later bytes forward, so segment
          // lengths and scan data no longer line up.
          data.erase(data.begin() + static_cast<long>(at),
                     data.begin() + static_cast<long>(at + len));
          break;
        }
      }
      lab::TJPEGImage jpeg;
      const bool ok = jpeg.LoadFromMemory(data);
      // The return value and Empty() must agree before either branch is judged; a success with no
      // picture, or a failure that kept one, stops here.
      ASSERT_EQ(ok, !jpeg.Empty()) << "round " << round;
      if (ok) {
        ++successes;
        ASSERT_GT(jpeg.Width(), 0);
        ASSERT_GT(jpeg.Height(), 0);
        ASSERT_GE(jpeg.Components(), 1);
        ASSERT_TRUE(jpeg.ErrorText().isEmpty());
      } else {
        ++failures;
        ASSERT_EQ(jpeg.Components(), 0);
        ASSERT_FALSE(jpeg.ErrorText().isEmpty());
      }
    }
  }
  // The damage must have reached the decoder's error paths.
  EXPECT_GT(failures, 100);
  // The split is printed for the reader only: a minimum is required of the failures, none of the
  // successes.
  std::printf("damaged pictures: %d refused, %d decoded\n", failures, successes);
}

}  // namespace
