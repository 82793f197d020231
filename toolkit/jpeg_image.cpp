#include "toolkit/jpeg_image.h"

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <vector>

#include <jpeglib.h>

namespace lab {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
// Ours jumps back to the decoding function; warnings about damaged data are
// recorded instead of printed, and make the load fail at the end.
struct ErrorManager {
  jpeg_error_mgr pub;  // first member: libjpeg sees only this part
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
  bool damaged;
};

[[noreturn]] void ErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

void EmitMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace messages
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  if (!err->damaged) (*cinfo->err->format_message)(cinfo, err->message);
  err->damaged = true;
  ++cinfo->err->num_warnings;
}

void OutputMessage(j_common_ptr) {}

// Everything that changes while libjpeg runs lives here, outside the frame
// that calls setjmp, so that nothing is left indeterminate after a jump.
struct Decoding {
  jpeg_decompress_struct cinfo{};
  ErrorManager err{};
  const unsigned char* data = nullptr;
  unsigned long size = 0;
  std::vector<unsigned char> row;
  QImage image;
  int components = 0;
  bool tooLarge = false;
};

// Converts one decoded row (grey, RGB or CMYK samples) into RGB32 pixels.
void StoreRow(Decoding& d, int y) {
  auto* out = reinterpret_cast<QRgb*>(d.image.scanLine(y));
  const unsigned char* in = d.row.data();
  const int width = d.image.width();
  switch (d.cinfo.out_color_space) {
    case JCS_GRAYSCALE:
      for (int x = 0; x < width; ++x) out[x] = qRgb(in[x], in[x], in[x]);
      break;
    case JCS_CMYK:
      // Adobe writes CMYK inverted (0 = full ink); others store it plainly.
      for (int x = 0; x < width; ++x, in += 4) {
        int c = in[0], m = in[1], yy = in[2], k = in[3];
        if (!d.cinfo.saw_Adobe_marker) c = 255 - c, m = 255 - m, yy = 255 - yy, k = 255 - k;
        out[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
      }
      break;
    default:
      for (int x = 0; x < width; ++x, in += 3) out[x] = qRgb(in[0], in[1], in[2]);
      break;
  }
}

// Colour pictures: libjpeg-turbo can write opaque B, G, R, A bytes, which on
// a little-endian machine are exactly the pixels of QImage::Format_RGB32, so
// it decodes straight into the picture's rows with no conversion pass (that
// pass took more than half of the decoding time). Elsewhere RGB rows are
// converted by StoreRow.
#if defined(JCS_EXTENSIONS) && Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE ColourOut = JCS_EXT_BGRA;
constexpr J_COLOR_SPACE DirectColourSpace = JCS_EXT_BGRA;
#else
constexpr J_COLOR_SPACE ColourOut = JCS_RGB;
constexpr J_COLOR_SPACE DirectColourSpace = JCS_UNKNOWN;  // never chosen
#endif

// Runs libjpeg over the data. Returns false on a fatal error; this frame
// holds no object with a destructor, so the jump skips nothing.
bool Decode(Decoding* d) {
  if (setjmp(d->err.jump)) return false;
  jpeg_create_decompress(&d->cinfo);
  jpeg_mem_src(&d->cinfo, d->data, d->size);
  jpeg_read_header(&d->cinfo, TRUE);
  const J_COLOR_SPACE in = d->cinfo.jpeg_color_space;
  d->cinfo.out_color_space = in == JCS_GRAYSCALE                ? JCS_GRAYSCALE
                             : in == JCS_CMYK || in == JCS_YCCK ? JCS_CMYK
                                                                : ColourOut;
  const bool direct = d->cinfo.out_color_space == DirectColourSpace;
  const long long pixels =
      static_cast<long long>(d->cinfo.image_width) * static_cast<long long>(d->cinfo.image_height);
  if (pixels > TJPEGImage::MaxPixels) {
    d->tooLarge = true;
    return false;
  }
  jpeg_start_decompress(&d->cinfo);
  d->components = d->cinfo.num_components;
  const int width = static_cast<int>(d->cinfo.output_width);
  const int height = static_cast<int>(d->cinfo.output_height);
  if (!direct) d->row.resize(static_cast<std::size_t>(width) * d->cinfo.output_components);
  d->image = QImage(width, height, QImage::Format_RGB32);
  if (d->image.isNull()) return false;
  while (d->cinfo.output_scanline < d->cinfo.output_height) {
    const int y = static_cast<int>(d->cinfo.output_scanline);
    JSAMPROW rows[1] = {direct ? d->image.scanLine(y) : d->row.data()};
    if (jpeg_read_scanlines(&d->cinfo, rows, 1) != 1) return false;
    if (!direct) StoreRow(*d, y);
  }
  jpeg_finish_decompress(&d->cinfo);
  return true;
}

}  // namespace

bool TJPEGImage::LoadFromMemory(std::span<const unsigned char> data) {
  picture_ = QImage();
  components_ = 0;
  error_.clear();

  Decoding d;
  d.cinfo.err = jpeg_std_error(&d.err.pub);
  d.err.pub.error_exit = ErrorExit;
  d.err.pub.emit_message = EmitMessage;
  d.err.pub.output_message = OutputMessage;
  d.err.message[0] = '\0';
  d.data = data.data();
  d.size = static_cast<unsigned long>(data.size());

  const bool decoded = Decode(&d);
  jpeg_destroy_decompress(&d.cinfo);

  if (d.tooLarge) {
    error_ = QStringLiteral("picture too large");
    return false;
  }
  if (!decoded || d.err.damaged) {
    error_ = QString::fromLocal8Bit(d.err.message);
    if (error_.isEmpty()) error_ = QStringLiteral("cannot decode the picture");
    return false;
  }
  picture_ = d.image;
  components_ = d.components;
  return true;
}

}  // namespace lab
