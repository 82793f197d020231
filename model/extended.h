#pragma once
// The model's arithmetic runs in 80-bit extended precision and stores its
// results as doubles. On x86-64 (and 32-bit x86) `long double` is exactly the
// x87 extended format; on other targets it is whatever the compiler gives
// (IEEE quad on AArch64 Linux, plain double with MSVC), so the last bits of a
// result may differ there and a figure may land one pixel off in rare cases.

namespace lab {

using Extended = long double;

}  // namespace lab
