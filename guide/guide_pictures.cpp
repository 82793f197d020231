#include "guide/guide_pictures.h"

#include "toolkit/image.h"
#include "toolkit/jpeg_image.h"

namespace lab {

bool LoadJpegPicture(TImage& image, std::span<const unsigned char> jpeg) {
  TJPEGImage picture;
  const bool decoded = picture.LoadFromMemory(jpeg);
  image.SetPicture(picture.Picture());  // empty when it did not decode
  return decoded;
}

}  // namespace lab
