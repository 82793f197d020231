// Draws the lab's pictures and writes them as JPEG files:
//   make_pictures <title.jpg> <portrait.jpg>
#include "pictures.h"

#include <QCoreApplication>
#include <QImageWriter>

#include <cstdio>
#include <vector>

namespace pictures {

void blur(QImage& img, double radius)
{
    if (radius <= 0.0)
        return;
    img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width();
    const int h = img.height();
    // Three box passes of this half-width give nearly the gaussian of the given radius.
    const int r = std::max(1, int(std::lround(radius * 0.85)));
    std::vector<uint32_t> line(std::max(w, h));
    auto pass = [&](uint32_t* data, int count, int stride) {
        for (int i = 0; i < count; ++i)
            line[i] = data[i * stride];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](uint32_t px, int sign) {
            sum[0] += sign * int(px & 0xff);
            sum[1] += sign * int((px >> 8) & 0xff);
            sum[2] += sign * int((px >> 16) & 0xff);
            sum[3] += sign * int(px >> 24);
        };
        auto at = [&](int i) { return line[std::clamp(i, 0, count - 1)]; };
        for (int i = -r; i <= r; ++i)
            add(at(i), 1);
        const int n = 2 * r + 1;
        for (int i = 0; i < count; ++i) {
            data[i * stride] = uint32_t(sum[0] / n) | (uint32_t(sum[1] / n) << 8) |
                               (uint32_t(sum[2] / n) << 16) | (uint32_t(sum[3] / n) << 24);
            add(at(i + r + 1), 1);
            add(at(i - r), -1);
        }
    };
    auto* bits = reinterpret_cast<uint32_t*>(img.bits());
    const int stride = int(img.bytesPerLine() / 4);
    for (int k = 0; k < 3; ++k) {
        for (int y = 0; y < h; ++y)
            pass(bits + y * stride, w, 1);
        for (int x = 0; x < w; ++x)
            pass(bits + x, h, stride);
    }
}

} // namespace pictures

static bool writeJpeg(const QImage& img, const char* path)
{
    QImageWriter writer(QString::fromLocal8Bit(path), "jpg");
    writer.setQuality(90);
    // Always three colour components, even for the grey portrait.
    if (!writer.write(img.convertToFormat(QImage::Format_RGB888))) {
        std::fprintf(stderr, "cannot write %s: %s\n", path, qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <title.jpg> <portrait.jpg>\n", argv[0]);
        return 2;
    }
    const bool ok = writeJpeg(pictures::drawTitle(), argv[1]) && writeJpeg(pictures::drawPortrait(), argv[2]);
    return ok ? 0 : 1;
}
