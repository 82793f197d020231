#pragma once
// Puts a JPEG picture into a picture control. Data that does not decode
// leaves the control without a picture; the screen works on without it.

#include <span>

namespace lab {

class TImage;

// Returns whether the picture decoded.
bool LoadJpegPicture(TImage& image, std::span<const unsigned char> jpeg);

}  // namespace lab
