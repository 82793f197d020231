/*
 * Ties the model's four figures to the window's shapes and passes the readout text and the timer
 * interval straight through to the window's controls.
 */
#include "workspace/form_scene.h"

#include "workspace/form1.h"

namespace lab {

void FormScene::Attach() {
  ball_.Attach(form_.Shape1);
  cartBody_.Attach(form_.Shape2);
  rearWheel_.Attach(form_.Shape3);
  frontWheel_.Attach(form_.Shape4);
}

void FormScene::SetReadout(const std::string& text) {
  form_.Edit3->SetText(QString::fromStdString(text));
}

int FormScene::TimerInterval() const { return form_.Timer1->Interval(); }

}  // namespace lab
