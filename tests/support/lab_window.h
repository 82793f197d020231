#pragma once
// A fresh main window for a GUI test, shown offscreen and created the way the
// program creates it, optionally with the guide screens already passed.
//
// Its flight ticks when the test fires its timer, never by itself: «пуск»
// still starts the timer (and the window shows «стоп»), but the timer's real
// expiries are held back, so that no tick lands while a test types, clicks or
// answers a box on a busy machine. A test of the real timer lets it run with
// LetTimerRun().

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QTest>

#include "tests/support/timer_hold.h"
#include "tests/support/wait.h"
#include "workspace/form1.h"

namespace lab_test {

class LabWindow {
 public:
  explicit LabWindow(bool passTitleScreens = true) : form_(std::make_unique<lab::TForm1>()) {
    form_->show();
    QApplication::setActiveWindow(form_.get());
    (void)WaitForExposed(form_.get());
    // The workspace and the screens under the title are built once the
    // first frame is out; every test starts from the finished window.
    if (!WaitFor([this] { return form_->WorkspaceCreated(); })) {
      std::fprintf(stderr, "LabWindow: the workspace was not built after the first frame\n");
      std::abort();
    }
    hold_ = std::make_unique<FlightTimerHold>(*form_->Timer1);
    if (passTitleScreens && form_->Button8 != nullptr && form_->Panel7->Visible())
      QTest::mouseClick(form_->Button8, Qt::LeftButton);
  }
  ~LabWindow() { form_->Timer1->SetEnabled(false); }
  lab::TForm1& operator*() { return *form_; }
  lab::TForm1* operator->() const { return form_.get(); }
  lab::TForm1* get() const { return form_.get(); }

  // The timer's real expiries from now on, for a test of the real timer.
  void LetTimerRun() { hold_.reset(); }

  // The controls by what the pupil sees, for tests that read as behaviour.
  // Run controls:
  lab::TButton* BeginButton() const { return form_->Button2; }  // «начало»
  lab::TButton* StartButton() const { return form_->Button1; }  // «пуск»
  lab::TButton* StopButton() const { return form_->Button3; }  // «стоп», in «пуск»'s place
  lab::TButton* ProcedureButton() const { return form_->Button4; }  // «ход работы»
  lab::TButton* ExitButton() const { return form_->Button5; }       // «выход»
  lab::TEdit* TimeReadout() const { return form_->Edit3; }          // t, c
  // Launch parameters:
  lab::TEdit* SpeedField() const { return form_->Edit1; }  // Vo
  lab::TEdit* AngleField() const { return form_->Edit2; }  // Alfa
  lab::TScrollBar* SpeedSlider() const { return form_->ScrollBar1; }
  lab::TScrollBar* AngleSlider() const { return form_->ScrollBar2; }
  // The vertical ruler:
  lab::TPanel* VerticalRuler() const { return form_->Panel2; }
  // The guide screens and their controls:
  lab::TPanel* TitleScreen() const { return form_->Panel7; }
  lab::TButton* DescriptionButton() const { return form_->Button7; }  // «описание работы»
  lab::TButton* ExperimentButton() const { return form_->Button8; }  // «эксперимент»
  lab::TPanel* TheoryScreen() const { return form_->Panel6; }
  lab::TPanel* TheoryOk() const { return form_->Panel8; }  // «OK», a panel used as a button
  lab::TPanel* ProcedureScreen() const { return form_->Panel3; }
  lab::TLabel* Step(int n) const { return form_->Steps()[n - 1]; }  // 1..9, as numbered
  lab::TButton* ProcedureOk() const { return form_->Button6; }      // «ОК»

  // A click with the mouse on what the pupil sees.
  void PressStart() const { QTest::mouseClick(StartButton(), Qt::LeftButton); }
  void OpenProcedure() const { QTest::mouseClick(ProcedureButton(), Qt::LeftButton); }
  void OpenTheory() const { QTest::mouseClick(DescriptionButton(), Qt::LeftButton); }

 private:
  std::unique_ptr<lab::TForm1> form_;
  std::unique_ptr<FlightTimerHold> hold_;
};

}  // namespace lab_test
