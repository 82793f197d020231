#pragma once
// A fresh main window for a GUI test, shown offscreen and created the way the
// program creates it, optionally with the guide screens already passed.

#include <memory>

#include <QApplication>
#include <QTest>

#include "workspace/form1.h"

namespace lab_test {

class LabWindow {
 public:
  explicit LabWindow(bool passTitleScreens = true) : form_(std::make_unique<lab::TForm1>()) {
    lab::Form1 = form_.get();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    (void)QTest::qWaitForWindowExposed(form_.get());
    if (passTitleScreens && form_->Button8 != nullptr && form_->Panel7->Visible())
      QTest::mouseClick(form_->Button8, Qt::LeftButton);
  }
  ~LabWindow() {
    form_->Timer1->SetEnabled(false);
    lab::Form1 = nullptr;
  }
  lab::TForm1& operator*() { return *form_; }
  lab::TForm1* operator->() const { return form_.get(); }
  lab::TForm1* get() const { return form_.get(); }

 private:
  std::unique_ptr<lab::TForm1> form_;
};

}  // namespace lab_test
