#pragma once
// How a fuzz target reports a broken property. Under libFuzzer the report
// aborts, so the fuzzer saves the input as a finding; in the replay test it
// throws, so the test names the property and the input file and goes on.

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lab_fuzz {

class Finding : public std::runtime_error {
 public:
  explicit Finding(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] inline void Report(const char* property, const std::string& detail) {
  const std::string what = std::string(property) + " -- " + detail;
#ifdef LAB_FUZZ_REPLAY
  throw Finding(what);
#else
  std::fprintf(stderr, "\nfuzz finding: %s\n", what.c_str());
  std::abort();
#endif
}

}  // namespace lab_fuzz

// The detail expression is evaluated only when the property fails.
#define FUZZ_CHECK(property, detail)                          \
  do {                                                        \
    if (!(property)) ::lab_fuzz::Report(#property, (detail)); \
  } while (0)
