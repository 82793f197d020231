// bench-minimal-window [--circle]: the reference program of the benchmarks.
// Starts a bare Qt Widgets application with one 632 x 446 window holding one
// label and runs until the window is closed or the process is stopped.
// --circle: also moves one painted circle on a 20 ms timer.

#include <cstring>

#include <QApplication>

#include "minimal_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const bool circle = argc > 1 && std::strcmp(argv[1], "--circle") == 0;
  bench::MinimalWindow window(circle);
  window.show();
  if (circle) window.StartTimer();
  return app.exec();
}
