// The procedure screen: the nine steps of the lab work and an explanation of
// the step clicked.

#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

void TForm1::CreateProcedureScreen() {
  Panel3 = NewPanel(this, 0, 0, 640, 480);
  Panel3->SetVisible(false);
  Button6 = NewButton(Panel3, 592, 16, 25, 20, QStringLiteral("ОК"));
  Button6->OnClick = [this] { Button6Click(); };
}

void TForm1::ShowExplanation(int) {}
void TForm1::Label8Click() { ShowExplanation(1); }
void TForm1::Label9Click() { ShowExplanation(2); }
void TForm1::Label10Click() { ShowExplanation(3); }
void TForm1::Label11Click() { ShowExplanation(4); }
void TForm1::Label13Click() { ShowExplanation(5); }
void TForm1::Label15Click() { ShowExplanation(6); }
void TForm1::Label14Click() { ShowExplanation(7); }
void TForm1::Label12Click() { ShowExplanation(8); }
void TForm1::Label16Click() { ShowExplanation(9); }

void TForm1::Button6Click() { Panel3->SetVisible(false); }

}  // namespace lab
