// The two rulers: the fixed horizontal one for the range and the vertical
// one for the height, which jumps to wherever the pupil presses on the field.

#include "toolkit/image.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

void TForm1::CreateHorizontalRuler() {
  Panel1 = NewPanel(this, -10, 384, 650, 33);
}

void TForm1::CreateVerticalRuler() {
  Panel2 = NewPanel(this, 600, -15, 33, 385);
}

void TForm1::DrawRulers() {}

void TForm1::FormMouseDown(TMouseButton button, TShiftState, int x, int) {
  if (button == TMouseButton::mbLeft) Panel2->SetLeft(x);
}

}  // namespace lab
