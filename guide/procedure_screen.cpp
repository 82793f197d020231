// The procedure screen: the nine steps of the lab work and, in the cream box
// under them, the explanation of the step clicked last.

#include <array>

#include "guide/guide_texts.h"
#include "toolkit/accessibility.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

namespace {

// The nine steps in step order: the label (named as laid out) and its click
// handler, and the box of the step's explanation.
struct StepMembers {
  TLabel* TForm1::*label;
  void (TForm1::*click)();
  TLabel* TForm1::*explanation;
};
constexpr std::array<StepMembers, 9> StepTexts = {{
    {&TForm1::Label8, &TForm1::Label8Click, &TForm1::Label17},
    {&TForm1::Label9, &TForm1::Label9Click, &TForm1::Label18},
    {&TForm1::Label10, &TForm1::Label10Click, &TForm1::Label19},
    {&TForm1::Label11, &TForm1::Label11Click, &TForm1::Label20},
    {&TForm1::Label13, &TForm1::Label13Click, &TForm1::Label21},
    {&TForm1::Label15, &TForm1::Label15Click, &TForm1::Label22},
    {&TForm1::Label14, &TForm1::Label14Click, &TForm1::Label23},
    {&TForm1::Label12, &TForm1::Label12Click, &TForm1::Label24},
    {&TForm1::Label16, &TForm1::Label16Click, &TForm1::Label25},
}};

}  // namespace

std::array<TLabel*, 9> TForm1::Steps() const {
  std::array<TLabel*, 9> steps{};
  for (std::size_t i = 0; i < StepTexts.size(); ++i) steps[i] = this->*StepTexts[i].label;
  return steps;
}

std::array<TLabel*, 9> TForm1::Explanations() const {
  std::array<TLabel*, 9> explanations{};
  for (std::size_t i = 0; i < StepTexts.size(); ++i)
    explanations[i] = this->*StepTexts[i].explanation;
  return explanations;
}

void TForm1::CreateProcedureScreen() {
  Panel3 = NewPanel(this, 0, 0, 640, 480);
  Panel3->SetVisible(false);
  AddScreen(Panel3);

  Label7 = NewLabel(Panel3, 248, 60, guide::ProcedureHeading(), LayoutFont(16, true));

  // The steps stand in step order, one line each, 20 pixels apart.
  for (std::size_t i = 0; i < StepTexts.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    TLabel* label = NewLabel(Panel3, 100, 80 + 20 * step, guide::StepText(step));
    label->OnClick = [this, click = StepTexts[i].click] { (this->*click)(); };
    label->SetTabStop(true);  // Tab and the arrows reach the steps, Enter or Space picks one
    this->*StepTexts[i].label = label;
  }
  // A screen reader hears the steps as the items of one list, named by the
  // heading.
  const std::array<TLabel*, 9> steps = Steps();
  GroupAsList(guide::ProcedureHeading(), steps);

  // The explanations share one cream box; only step 1's shows at first.
  for (std::size_t i = 0; i < StepTexts.size(); ++i) {
    const int step = static_cast<int>(i) + 1;
    TLabel* box = NewTextBox(Panel3, 100, 300, 440, 100, guide::ExplanationText(step));
    box->SetColor(clCream);
    box->SetVisible(step == 1);
    this->*StepTexts[i].explanation = box;
  }

  Button6 = NewButton(Panel3, 592, 16, 25, 20, LabText(texts::ProcedureClose));
  Button6->OnClick = [this] { Button6Click(); };
}

// Shows the explanation of the step (1..9) and hides the other eight, in
// order from step 1's to step 9's.
void TForm1::ShowExplanation(int step) {
  const std::array<TLabel*, 9> explanations = Explanations();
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
