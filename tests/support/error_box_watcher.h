#pragma once
// Answers the application's error boxes while a test drives the window: every
// 5 ms it looks for a modal message box, records what it showed and presses
// its OK button, as a pupil would.

#include <QMessageBox>
#include <QString>
#include <QTimer>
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
  ErrorBoxWatcher();
  ~ErrorBoxWatcher();

  const std::vector<SeenBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

 private:
  void Poll();

  QTimer timer_;
  std::vector<SeenBox> boxes_;
};

}  // namespace lab_test
