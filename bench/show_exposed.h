#pragma once
// Shared by the benchmarks that paint real windows offscreen.

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace bench {

// Shows a window and waits until the platform has exposed it (until then Qt
// paints nothing).
inline void ShowExposed(QWidget& window) {
  window.show();
  for (int i = 0; i < 1000 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++i)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace bench
