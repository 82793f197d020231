#pragma once
// A JPEG picture decoded with libjpeg. Decoding either succeeds completely or
// leaves the picture empty: damaged, truncated or foreign data never ends the
// program and never yields a half-grey picture.

#include <cstddef>
#include <span>

#include <QImage>
#include <QString>

namespace lab {

class TJPEGImage {
 public:
  // Pictures larger than this many pixels are refused before any memory is
  // taken for them (a damaged header can claim up to 65500 x 65500).
  static constexpr long long MaxPixels = 4096LL * 4096LL;

  // Decodes the data. On success the picture holds the decoded pixels; on any
  // failure it is empty, ErrorText() says why and the result is false.
  bool LoadFromMemory(std::span<const unsigned char> data);
  bool LoadFromMemory(const unsigned char* data, std::size_t size) {
    return LoadFromMemory(std::span<const unsigned char>(data, size));
  }

  bool Empty() const { return picture_.isNull(); }
  int Width() const { return picture_.width(); }
  int Height() const { return picture_.height(); }
  // Colour components stored in the file (1 grey, 3 colour, 4 CMYK); 0 when empty.
  int Components() const { return components_; }
  // The decoded pixels as opaque RGB (QImage::Format_RGB32); null when empty.
  const QImage& Picture() const { return picture_; }
  // Why the last load failed; empty after a successful one.
  const QString& ErrorText() const { return error_; }

 private:
  QImage picture_;
  int components_ = 0;
  QString error_;
};

}  // namespace lab
