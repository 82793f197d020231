// hold-free-display: prints a display number that no X server has and keeps
// it so (tests/support/free_display.h) until the program is ended, for the
// shell tests of the real program on a display nobody answers on.

#include <signal.h>
#include <unistd.h>

#include <cstdio>

#include "tests/support/free_display.h"

int main() {
  const lab_test::FreeDisplay display;
  if (display.Number() < 0) {
    std::fprintf(stderr, "hold-free-display: no display number could be held\n");
    return 1;
  }
  std::printf("%d\n", display.Number());
  std::fflush(stdout);
  for (;;) pause();  // until a signal ends the program
}
