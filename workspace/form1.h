#pragma once
// The main window: the experiment workspace with its figures, run controls,
// launch parameters and rulers, and the guide screens laid over it. One
// class, with one method per event of its controls. The controls keep the
// names of the window's layout; doc/controls.md maps each of them to what the
// pupil sees.

#include <array>
#include <memory>

#include "lab_contract/lab_listener.h"
#include "model/flight_state.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"
#include "workspace/form_instruments.h"
#include "workspace/form_scene.h"

namespace lab {

class TImage;

class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  // Figures, painted on the window's surface below every control.
  TShape* Shape1 = nullptr;  // the ball, 17 × 17
  TShape* Shape2 = nullptr;  // the cart's body, 49 × 6, top 370
  TShape* Shape3 = nullptr;  // the cart's rear wheel, 10 × 10
  TShape* Shape4 = nullptr;  // the cart's front wheel, 10 × 10

  // Horizontal ruler along the bottom edge, for the range.
  TPanel* Panel1 = nullptr;  // the ruler's strip
  TImage* Image1 = nullptr;  // its marks, drawn by DrawRulers
  TLabel* Label3 = nullptr;  // its numbers 5, 10, 15, 20

  // Run controls.
  TGroupBox* GroupBox1 = nullptr;  // the group of run controls
  TButton* Button2 = nullptr;      // "начало": ball back on the cart, clock to 0
  TButton* Button1 = nullptr;      // "пуск": starts the timer
  TButton* Button3 = nullptr;      // "стоп": stops the timer (in пуск's place)
  TLabel* Label5 = nullptr;        // "t =" before the readout
  TEdit* Edit3 = nullptr;          // the time readout, s
  TLabel* Label4 = nullptr;        // "c" (seconds) after the readout
  TButton* Button4 = nullptr;      // "ход работы": opens the procedure screen
  TButton* Button5 = nullptr;      // "выход": closes the window

  // Launch parameters.
  TGroupBox* GroupBox2 = nullptr;    // the group of launch parameters
  TLabel* Label1 = nullptr;          // "Vo"
  TEdit* Edit1 = nullptr;            // the speed, cm/s (echoes the slider; can be typed)
  TScrollBar* ScrollBar1 = nullptr;  // the speed slider, 5..40
  TLabel* Label2 = nullptr;          // "Alfa"
  TEdit* Edit2 = nullptr;            // the angle, degrees (echoes the slider; can be typed)
  TScrollBar* ScrollBar2 = nullptr;  // the angle slider, 0..90

  // Vertical ruler, for the height; moves to a press on the bare field, or by
  // its keys once Tab has reached it (after the sliders).
  TPanel* Panel2 = nullptr;  // the ruler's panel, a Tab stop
  TImage* Image2 = nullptr;  // its marks, drawn by DrawRulers
  TLabel* Label6 = nullptr;  // the white column of its numbers 10 and 5

  // Procedure screen: heading, nine steps (named as laid out, not in step
  // order), nine explanations (in step order), "ОК".
  TPanel* Panel3 = nullptr;    // the procedure screen, hidden at start
  TLabel* Label7 = nullptr;    // "ХОД РАБОТЫ"
  TLabel* Label8 = nullptr;    // step 1: initial speed and angle
  TLabel* Label9 = nullptr;    // step 2: range and time of flight
  TLabel* Label10 = nullptr;   // step 3: greatest height
  TLabel* Label11 = nullptr;   // step 4: other angles
  TLabel* Label13 = nullptr;   // step 5: range against angle
  TLabel* Label15 = nullptr;   // step 6: time against angle
  TLabel* Label14 = nullptr;   // step 7: height against angle
  TLabel* Label12 = nullptr;   // step 8: range against speed
  TLabel* Label16 = nullptr;   // step 9: conclusions
  TLabel* Label17 = nullptr;   // explanation of step 1 (shown at start)
  TLabel* Label18 = nullptr;   // explanation of step 2
  TLabel* Label19 = nullptr;   // explanation of step 3
  TLabel* Label20 = nullptr;   // explanation of step 4
  TLabel* Label21 = nullptr;   // explanation of step 5
  TLabel* Label22 = nullptr;   // explanation of step 6
  TLabel* Label23 = nullptr;   // explanation of step 7
  TLabel* Label24 = nullptr;   // explanation of step 8
  TLabel* Label25 = nullptr;   // explanation of step 9
  TButton* Button6 = nullptr;  // "ОК": closes the procedure screen

  // Theory screen.
  TPanel* Panel6 = nullptr;   // the theory screen
  TImage* Image3 = nullptr;   // the portrait
  TLabel* Label26 = nullptr;  // the portrait's caption
  TLabel* Label27 = nullptr;  // the theory text
  TPanel* Panel8 = nullptr;   // "OK", a panel used as a button: to the workspace

  // Title screen.
  TPanel* Panel7 = nullptr;    // the title screen, on top at start
  TLabel* Label28 = nullptr;   // the work's title
  TLabel* Label29 = nullptr;   // "Лабораторная работа"
  TLabel* Label30 = nullptr;   // the goal of the work
  TImage* Image4 = nullptr;    // the title picture, a cannon
  TButton* Button7 = nullptr;  // "описание работы": to the theory screen
  TButton* Button8 = nullptr;  // "эксперимент": straight to the workspace

  TTimer* Timer1 = nullptr;  // 20 ms, off at start: each tick is one step of the flight

  // The step labels and the explanation boxes in step order (1..9).
  std::array<TLabel*, 9> Steps() const;
  std::array<TLabel*, 9> Explanations() const;

  // The title screen is built with the window; everything under it, and the
  // timer, once the window's first frame has been painted, or earlier when a
  // title screen button needs it. Until then those members are null.
  void CreateWorkspace();
  bool WorkspaceCreated() const { return scene_ != nullptr; }

  // Who follows the pupil's work (the lab journal), or none. Not owned.
  void SetListener(LabListener* listener) { listener_ = listener; }

  // Slow motion, single ticks and the path of the flight, all off at start
  // (workspace/form_instruments.h); for the journal and the tests.
  FormInstruments& Instruments() { return *instruments_; }

  // The flight model's state, one record for the program's life.
  FlightState& Flight() { return flight_; }

  // Event handlers.
  void FormCreate();  // window created: reset the flight, draw the rulers
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y);  // ruler to x
  bool Panel2KeyDown(int key, Qt::KeyboardModifiers modifiers);  // ruler's keys; true if taken
  void Button1Click();                                           // "пуск"
  void Button2Click();                                           // "начало"
  void Button3Click();                                           // "стоп"
  void Button4Click();                                           // "ход работы"
  void Button5Click();                                           // "выход"
  void Timer1Timer();                                            // a tick: one step of the flight
  void ScrollBar1Change();  // the speed slider moved by the pupil
  void ScrollBar2Change();  // the angle slider moved by the pupil
  void DrawRulers();        // the marks of both rulers, once

  void Label8Click();   // step 1 clicked: its explanation
  void Label9Click();   // step 2
  void Label10Click();  // step 3
  void Label11Click();  // step 4
  void Label13Click();  // step 5
  void Label15Click();  // step 6
  void Label14Click();  // step 7
  void Label12Click();  // step 8
  void Label16Click();  // step 9
  void Button6Click();  // "ОК" on the procedure screen: back to the workspace
  void Button7Click();  // "описание работы": the theory screen
  void Button8Click();  // "эксперимент": the workspace
  void Panel8Click();   // "OK" on the theory screen: the workspace

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;  // the instruments' keys
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Layout, in the order the controls are created (later ones stack higher).
  void CreateFigures();
  void CreateHorizontalRuler();
  void CreateRunControls();
  void CreateParameterPanel();
  void CreateVerticalRuler();
  void CreateProcedureScreen();
  void CreateTheoryScreen();
  void CreateTitleScreen();
  void CreateTimer();

  void ShowExplanation(int step);  // 1..9

  // The flight for the listener: the launch in the pupil's units, the time
  // readout and the moment of the flight.
  StoppedFlight FlightAsItStands() const;
  void SingleTicksStepped();  // the instruments ran single ticks

  LabListener* listener_ = nullptr;
  // From «стоп» to the next «пуск», «начало» or new throw, single ticks go
  // on measuring the stopped flight.
  bool stepsFollowStop_ = false;
  bool workspaceQueued_ = false;
  FlightState flight_;
  std::unique_ptr<FormScene> scene_;  // once the workspace is built
  std::unique_ptr<FormInstruments> instruments_;
};

}  // namespace lab
