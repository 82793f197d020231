#pragma once
// Answers the application's error boxes while a test drives the window: every
// 5 ms it looks for a modal message box, records what it showed and presses
// its OK button, as a pupil would.

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <vector>

namespace lab_test {

struct SeenBox {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  bool okOnly = false;
  Qt::TextFormat format = Qt::AutoText;
};

class ErrorBoxWatcher {
 public:
  // pollMs: how often it looks for a box (a test that raises thousands of
  // boxes looks every millisecond).
  explicit ErrorBoxWatcher(int pollMs = 5);
  ~ErrorBoxWatcher();

  const std::vector<SeenBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

  // Runs while a box is up, just before it is answered: what happens behind
  // a box that a pupil reads (timer ticks, say). It may answer the box
  // itself (a key, a click); the watcher presses OK only if it is still up.
  std::function<void(QMessageBox&)> WhileShown;

  // The watcher's own timer, for a test that holds back every other timer.
  const QObject* PollTimer() const { return &timer_; }

 private:
  void Poll();

  QTimer timer_;
  std::vector<SeenBox> boxes_;
};

}  // namespace lab_test
