// The title and theory screens that the program opens on.

#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

void TForm1::CreateTheoryScreen() {
  Panel6 = NewPanel(this, 0, 0, 640, 480);
  Panel6->SetVisible(false);
}

void TForm1::CreateTitleScreen() {
  Panel7 = NewPanel(this, 0, 0, 640, 480);
  Panel7->SetVisible(false);
}

void TForm1::Button7Click() { Panel7->SetVisible(false); }
void TForm1::Button8Click() {
  Panel7->SetVisible(false);
  Panel6->SetVisible(false);
}
void TForm1::Panel8Click() { Panel6->SetVisible(false); }

}  // namespace lab
