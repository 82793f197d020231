// main() for the GUI test programs: a real QApplication with the program's own
// start-up (style, palette, decimal separator), offscreen unless told otherwise.

#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/application.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  // The error box takes the executable's name as its caption; the tests check
  // for the program's name, so the test programs carry it too.
  QApplication app(argc, argv);
  QApplication::setApplicationName("projectile-lab");
  lab::TApplication::Initialize(app);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
