#pragma once
// The main of the benchmarks that run the journal's window in process:
// offscreen unless told otherwise, the recovery copies the window writes in
// a folder of the run's own, the application set up as the program sets it
// up, then Google Benchmark.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "toolkit/application.h"

namespace bench {

inline int RunJournalBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
