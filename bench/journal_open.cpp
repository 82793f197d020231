// bench-journal-open: the first opening of the journal in a running lab, as
// a pupil's first Ctrl+J meets it. The lab's window is shown and built first;
// then the time from the request (what Ctrl+J calls) until the journal's
// window is exposed and the charts it shows are painted, wired as the program
// wires them. Prints milliseconds. Run under X (bench/run starts it under
// Xvfb) or offscreen.

#include <chrono>
#include <cstdio>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QWindow>

#include "journal/window/journal_window.h"
#include "journal/window/lab_journal.h"
#include "toolkit/application.h"
#include "workspace/form1.h"

namespace {

// Which of the watched widgets have painted.
class PaintCounter : public QObject {
 public:
  QSet<QObject*> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.insert(watched);
    return false;
  }
};

bool Exposed(QWidget& w) { return w.windowHandle() && w.windowHandle()->isExposed(); }

template <typename Done>
bool Wait(Done done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir data;  // the journal's data folder (recovery copy) of this run
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  QApplication app(argc, argv);
  lab::TApplication::Initialize(app);
  lab::TForm1 form;
  lab::journal::LabJournal journal(&form, &form.Instruments());
  form.SetListener(&journal);
  form.show();
  if (!Wait([&] { return Exposed(form) && form.WorkspaceCreated(); })) {
    std::fprintf(stderr, "bench-journal-open: the lab window was not built\n");
    return 1;
  }
  // What the lab's start posted settles before the request, as it has by
  // the time a pupil presses Ctrl+J.
  const auto settled = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  Wait([&] { return std::chrono::steady_clock::now() > settled; });

  const auto start = std::chrono::steady_clock::now();
  journal.JournalRequested();
  QWidget* window = journal.Window();
  if (window == nullptr) {
    std::fprintf(stderr, "bench-journal-open: no journal\n");
    return 1;
  }
  PaintCounter painted;
  QList<QWidget*> charts;
  for (QAbstractScrollArea* view : window->findChildren<QAbstractScrollArea*>()) {
    if (!view->inherits("QChartView")) continue;
    view->viewport()->installEventFilter(&painted);
    charts << view->viewport();
  }
  // Every chart the journal shows has painted: all four two by two, or the
  // one in front where the screen gives it its graphs in tabs.
  const auto allShownPainted = [&] {
    for (QWidget* chart : charts)
      if (chart->isVisible() && !painted.painted.contains(chart)) return false;
    return true;
  };
  if (!Wait([&] { return Exposed(*window) && allShownPainted(); })) {
    std::fprintf(stderr, "bench-journal-open: the journal's charts were not painted\n");
    return 1;
  }
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  std::printf("%.2f\n", took.count());
  return 0;
}
