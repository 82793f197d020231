// Draws the lab's pictures and writes them as JPEG files:
//   lab_make_pictures <title.jpg> <portrait.jpg>
#include <QCoreApplication>
#include <QImageWriter>

#include <cstdio>

#include "assets/src/pictures.h"

namespace {

bool WriteJpeg(const QImage& img, const char* path) {
  QImageWriter writer(QString::fromLocal8Bit(path), "jpg");
  writer.setQuality(90);
  // Always three colour components, even for the grey portrait.
  if (!writer.write(img.convertToFormat(QImage::Format_RGB888))) {
    std::fprintf(stderr, "cannot write %s: %s\n", path, qPrintable(writer.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <title.jpg> <portrait.jpg>\n", argv[0]);
    return 2;
  }
  const bool ok = WriteJpeg(lab::pictures::DrawTitle(), argv[1]) &&
                  WriteJpeg(lab::pictures::DrawPortrait(), argv[2]);
  return ok ? 0 : 1;
}
