// The run controls: start, stop and reset the flight, the time readout, the
// procedure screen and the way out.

#include "lab_contract/stopped_flight.h"
#include "model/flight_model.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

void TForm1::CreateRunControls() {
  GroupBox1 = new TGroupBox(this);
  GroupBox1->SetBounds(456, 2, 129, 143);
  Button2 = NewButton(GroupBox1, 16, 16, 97, 17, LabText(texts::ResetCaption));
  Button1 = NewButton(GroupBox1, 16, 40, 97, 17, LabText(texts::StartCaption));
  Button3 = NewButton(GroupBox1, 16, 40, 97, 17, LabText(texts::StopCaption));
  Button3->SetVisible(false);
  Label5 = NewLabel(GroupBox1, 24, 64, LabText(texts::TimeLabel));
  Edit3 = NewEdit(GroupBox1, 48, 64, 33, 24, QStringLiteral("0"));
  Edit3->setAccessibleName(LabText(texts::ReadoutName));
  // The readout changes at every tick. Digits and a separator need no text
  // shaping, and skipping it (same glyphs, same places) spares each tick a
  // pass through the shaping engine.
  QFont readoutFont = Edit3->font();
  readoutFont.setStyleStrategy(QFont::PreferNoShaping);
  Edit3->setFont(readoutFont);
  Label4 = NewLabel(GroupBox1, 88, 64, LabText(texts::SecondsLabel));
  Button4 = NewButton(GroupBox1, 16, 96, 97, 17, LabText(texts::ProcedureCaption));
  Button5 = NewButton(GroupBox1, 16, 120, 97, 17, LabText(texts::ExitCaption));

  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };
  Button3->OnClick = [this] { Button3Click(); };
  Button4->OnClick = [this] { Button4Click(); };
  Button5->OnClick = [this] { Button5Click(); };

  QWidget::setTabOrder(Button2, Button3);
  QWidget::setTabOrder(Button3, Button1);
  QWidget::setTabOrder(Button1, Button4);
  QWidget::setTabOrder(Button4, Button5);
  QWidget::setTabOrder(Button5, Edit3);
}

// Swaps the two buttons that share one place; the keyboard focus goes along,
// so Space can stop what Space started.
static void Swap(TButton* from, TButton* to) {
  const bool hadFocus = from->hasFocus();
  from->SetVisible(false);
  to->SetVisible(true);
  if (hadFocus) to->setFocus();
}

void TForm1::Button1Click() {  // "пуск"
  stepsFollowStop_ = false;
  Timer1->SetEnabled(true);
  Swap(Button1, Button3);
  instruments_->RunStateChanged();
}

void TForm1::Button3Click() {  // "стоп"
  Timer1->SetEnabled(false);
  Swap(Button3, Button1);
  instruments_->RunStateChanged();
  stepsFollowStop_ = true;
  if (listener_) listener_->FlightStopped(FlightAsItStands());
}

// The launch as the pupil set it, the clock as the readout shows it, and the
// moment of the flight.
StoppedFlight TForm1::FlightAsItStands() const {
  return StoppedFlightOf(flight_, instruments_->Moment());
}

// Single ticks after «стоп» go on measuring the stopped flight: its follower
// takes the new time and moment, until the flight runs again or is reset or
// thrown anew.
void TForm1::SingleTicksStepped() {
  if (listener_ && stepsFollowStop_) listener_->FlightStepped(FlightAsItStands());
}

void TForm1::Button2Click() {  // "начало": the timer and the buttons stay as they are
  stepsFollowStop_ = false;
  instruments_->NewThrow();  // first: a bad angle text stops the reset half-way
  ResetFlight(flight_, *scene_, ScrollBar1->Position(), Edit2->Text().toStdString(),
              /*clearReadout=*/true);
}

void TForm1::Timer1Timer() {
  instruments_->BeforeTick();
  StepFlight(flight_, *scene_);
  instruments_->AfterTick();
}

void TForm1::Button4Click() { Panel3->SetVisible(true); }  // "ход работы"

void TForm1::Button5Click() { close(); }  // "выход"

}  // namespace lab
