#pragma once
// A fresh main window for a GUI test, shown offscreen and created the way the
// program creates it, optionally with the guide screens already passed.

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QTest>

#include "workspace/form1.h"

namespace lab_test {

class LabWindow {
 public:
  explicit LabWindow(bool passTitleScreens = true) : form_(std::make_unique<lab::TForm1>()) {
    form_->show();
    QApplication::setActiveWindow(form_.get());
    (void)QTest::qWaitForWindowExposed(form_.get());
    // The workspace and the screens under the title are built once the
    // first frame is out; every test starts from the finished window.
    if (!QTest::qWaitFor([this] { return form_->WorkspaceCreated(); })) {
      std::fprintf(stderr, "LabWindow: the workspace was not built after the first frame\n");
      std::abort();
    }
    if (passTitleScreens && form_->Button8 != nullptr && form_->Panel7->Visible())
      QTest::mouseClick(form_->Button8, Qt::LeftButton);
  }
  ~LabWindow() { form_->Timer1->SetEnabled(false); }
  lab::TForm1& operator*() { return *form_; }
  lab::TForm1* operator->() const { return form_.get(); }
  lab::TForm1* get() const { return form_.get(); }

 private:
  std::unique_ptr<lab::TForm1> form_;
};

}  // namespace lab_test
