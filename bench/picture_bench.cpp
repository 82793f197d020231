// Decoding the two pictures the program carries: TJPEGImage (libjpeg into an
// opaque RGB picture), beside libjpeg alone decoding the same data into one
// reused row buffer, the least any decoder of these files has to do.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <span>
#include <vector>

#include <jpeglib.h>

#include "assets/embedded_pictures.h"
#include "toolkit/jpeg_image.h"

namespace {

std::span<const unsigned char> Picture(int which) {
  return which == 0 ? lab::assets::TitlePicture() : lab::assets::PortraitPicture();
}

void BM_PictureDecode(benchmark::State& state) {
  const auto data = Picture(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    lab::TJPEGImage image;
    if (!image.LoadFromMemory(data)) {
      state.SkipWithError("the picture does not decode");
      return;
    }
    benchmark::DoNotOptimize(image.Picture().constBits());
  }
}
BENCHMARK(BM_PictureDecode)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reference: libjpeg's own decoding loop with nothing around it.
void BM_PictureDecodeBare(benchmark::State& state) {
  const auto data = Picture(static_cast<int>(state.range(0)));
  std::vector<unsigned char> row;
  for (auto _ : state) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    row.resize(static_cast<size_t>(info.output_width) * info.output_components);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(row.data());
  }
}
BENCHMARK(BM_PictureDecodeBare)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
