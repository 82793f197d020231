#pragma once
// The main window: the experiment workspace with its figures, run controls,
// launch parameters and rulers, and the guide screens laid over it. One
// class, with one method per event of its controls.

#include <memory>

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
#include "workspace/form_scene.h"
#include "workspace/lab_listener.h"

namespace lab {

class TImage;

class TForm1 : public TForm {
 public:
  TForm1();
  ~TForm1() override;

  // Figures, painted on the window's surface: the ball and the cart.
  TShape* Shape1 = nullptr;  // ball
  TShape* Shape2 = nullptr;  // cart body
  TShape* Shape3 = nullptr;  // rear wheel
  TShape* Shape4 = nullptr;  // front wheel

  // Horizontal ruler strip.
  TPanel* Panel1 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label3 = nullptr;

  // Run controls.
  TGroupBox* GroupBox1 = nullptr;
  TButton* Button2 = nullptr;  // "начало"
  TButton* Button1 = nullptr;  // "пуск"
  TButton* Button3 = nullptr;  // "стоп"
  TLabel* Label5 = nullptr;    // "t ="
  TEdit* Edit3 = nullptr;      // time readout, s
  TLabel* Label4 = nullptr;    // "c"
  TButton* Button4 = nullptr;  // "ход работы"
  TButton* Button5 = nullptr;  // "выход"

  // Launch parameters.
  TGroupBox* GroupBox2 = nullptr;
  TLabel* Label1 = nullptr;  // "Vo"
  TEdit* Edit1 = nullptr;    // speed
  TScrollBar* ScrollBar1 = nullptr;
  TLabel* Label2 = nullptr;  // "Alfa"
  TEdit* Edit2 = nullptr;    // angle
  TScrollBar* ScrollBar2 = nullptr;

  // Vertical ruler.
  TPanel* Panel2 = nullptr;
  TImage* Image2 = nullptr;
  TLabel* Label6 = nullptr;

  // Procedure screen: heading, nine steps (named as laid out, not in step
  // order), nine explanations (in step order), "ОК".
  TPanel* Panel3 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label8 = nullptr;   // step 1
  TLabel* Label9 = nullptr;   // step 2
  TLabel* Label10 = nullptr;  // step 3
  TLabel* Label11 = nullptr;  // step 4
  TLabel* Label13 = nullptr;  // step 5
  TLabel* Label15 = nullptr;  // step 6
  TLabel* Label14 = nullptr;  // step 7
  TLabel* Label12 = nullptr;  // step 8
  TLabel* Label16 = nullptr;  // step 9
  TLabel* Label17 = nullptr;  // explanations of steps 1..9: Label17..Label25
  TLabel* Label18 = nullptr;
  TLabel* Label19 = nullptr;
  TLabel* Label20 = nullptr;
  TLabel* Label21 = nullptr;
  TLabel* Label22 = nullptr;
  TLabel* Label23 = nullptr;
  TLabel* Label24 = nullptr;
  TLabel* Label25 = nullptr;
  TButton* Button6 = nullptr;  // "ОК"

  // Theory screen.
  TPanel* Panel6 = nullptr;
  TImage* Image3 = nullptr;   // portrait
  TLabel* Label26 = nullptr;  // portrait caption
  TLabel* Label27 = nullptr;  // theory text
  TPanel* Panel8 = nullptr;   // "OK"

  // Title screen.
  TPanel* Panel7 = nullptr;
  TLabel* Label28 = nullptr;   // title
  TLabel* Label29 = nullptr;   // "Лабораторная работа"
  TLabel* Label30 = nullptr;   // goal
  TImage* Image4 = nullptr;    // title picture
  TButton* Button7 = nullptr;  // "описание работы"
  TButton* Button8 = nullptr;  // "эксперимент"

  TTimer* Timer1 = nullptr;

  // The title screen is built with the window; everything under it, and the
  // timer, once the window's first frame has been painted, or earlier when a
  // title screen button needs it. Until then those members are null.
  void CreateWorkspace();
  bool WorkspaceCreated() const { return workspaceCreated_; }

  // Who follows the pupil's work (the lab journal), or none. Not owned.
  void SetListener(LabListener* listener) { listener_ = listener; }

  // The flight model's state, one record for the program's life.
  FlightState& Flight() { return flight_; }
  FormScene& Scene() { return scene_; }

  // Event handlers.
  void FormCreate();
  void FormMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Timer1Timer();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void DrawRulers();

  void Label8Click();
  void Label9Click();
  void Label10Click();
  void Label11Click();
  void Label13Click();
  void Label15Click();
  void Label14Click();
  void Label12Click();
  void Label16Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Panel8Click();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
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

  LabListener* listener_ = nullptr;
  bool workspaceQueued_ = false;
  bool workspaceCreated_ = false;
  FlightState flight_;
  FormScene scene_{*this};
};

// The single main window of the running program.
extern TForm1* Form1;

}  // namespace lab
