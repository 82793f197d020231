#pragma once
// The bytes the process holds on the heap at this moment: every block from
// malloc and from operator new (the C++ library's, Qt's and the program's)
// that has not been freed. Unlike the resident set it leaves out what the
// allocator keeps for reuse and the sanitizer's quarantine of freed blocks,
// so readings taken at the same point of a run repeat to the byte, and a
// store that grows by a few bytes per tick shows after a few thousand ticks.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define LAB_TEST_HEAP_FROM_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LAB_TEST_HEAP_FROM_ASAN 1
#endif
#endif

#ifdef LAB_TEST_HEAP_FROM_ASAN
// AddressSanitizer's allocator replaces malloc and keeps its own count (GCC
// ships no header that declares it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace lab_test {

inline std::size_t HeapBytesInUse() {
#ifdef LAB_TEST_HEAP_FROM_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  // glibc: blocks in use in every arena, and those mapped on their own.
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

}  // namespace lab_test
