#pragma once
// The JPEG data of the two pictures of the guide screens, carried inside the
// program (generated from assets/title.jpg and assets/portrait.jpg).

#include <span>

namespace lab::assets {

// The title picture: a field cannon on black, 314 x 238.
std::span<const unsigned char> TitlePicture();
// The portrait on the theory screen, 197 x 220, grey in three components.
std::span<const unsigned char> PortraitPicture();

}  // namespace lab::assets
