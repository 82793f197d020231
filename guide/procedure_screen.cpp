// The procedure screen: the nine steps of the lab work and, in the cream box
// under them, the explanation of the step clicked last.

#include <array>

#include "guide/guide_texts.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

void TForm1::CreateProcedureScreen() {
  Panel3 = NewPanel(this, 0, 0, 640, 480);
  Panel3->SetVisible(false);

  Label7 = NewLabel(Panel3, 248, 60, guide::ProcedureHeading(), LayoutFont(16, true));

  // The step labels keep the names they were laid out with; their order on
  // the screen (one line each, 20 pixels apart) is the step order.
  struct Step {
    TLabel* TForm1::*label;
    void (TForm1::*click)();
  };
  const std::array<Step, 9> steps = {{
      {&TForm1::Label8, &TForm1::Label8Click},
      {&TForm1::Label9, &TForm1::Label9Click},
      {&TForm1::Label10, &TForm1::Label10Click},
      {&TForm1::Label11, &TForm1::Label11Click},
      {&TForm1::Label13, &TForm1::Label13Click},
      {&TForm1::Label15, &TForm1::Label15Click},
      {&TForm1::Label14, &TForm1::Label14Click},
      {&TForm1::Label12, &TForm1::Label12Click},
      {&TForm1::Label16, &TForm1::Label16Click},
  }};
  for (int i = 0; i < 9; ++i) {
    TLabel* label = NewLabel(Panel3, 100, 100 + 20 * i, guide::StepText(i + 1));
    label->OnClick = [this, click = steps[i].click] { (this->*click)(); };
    label->SetTabStop(true);  // Tab and the arrows reach the steps, Enter or Space picks one
    this->*steps[i].label = label;
  }

  // The explanations share one cream box; only step 1's shows at first.
  TLabel** explanations[9] = {&Label17, &Label18, &Label19, &Label20, &Label21,
                              &Label22, &Label23, &Label24, &Label25};
  for (int i = 0; i < 9; ++i) {
    TLabel* box = NewTextBox(Panel3, 100, 300, 440, 100, guide::ExplanationText(i + 1));
    box->SetColor(clCream);
    box->SetVisible(i == 0);
    *explanations[i] = box;
  }

  Button6 = NewButton(Panel3, 592, 16, 25, 20, QStringLiteral("ОК"));
  Button6->OnClick = [this] { Button6Click(); };
}

// Shows the explanation of the step (1..9) and hides the other eight.
void TForm1::ShowExplanation(int step) {
  TLabel* const explanations[9] = {Label17, Label18, Label19, Label20, Label21,
                                   Label22, Label23, Label24, Label25};
  for (int i = 0; i < 9; ++i) explanations[i]->SetVisible(i + 1 == step);
}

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
