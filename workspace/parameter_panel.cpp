// The launch parameters: speed and angle sliders with their fields.

#include "model/flight_model.h"
#include "model/number_text.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

void TForm1::CreateParameterPanel() {
  GroupBox2 = new TGroupBox(this);
  GroupBox2->SetBounds(456, 146, 129, 65);
  Label1 = NewLabel(GroupBox2, 8, 16, LabText(texts::SpeedLabel));
  Edit1 = NewEdit(GroupBox2, 43, 16, 30, 24, QStringLiteral("40"));
  Edit1->setAccessibleName(LabText(texts::SpeedName));
  ScrollBar1 = new TScrollBar(GroupBox2);
  ScrollBar1->SetBounds(72, 19, 41, 12);
  ScrollBar1->SetRange(5, 40);
  ScrollBar1->SetSmallChange(1);
  ScrollBar1->SetLargeChange(5);
  ScrollBar1->SetPosition(40);  // set from code: no change event
  ScrollBar1->setAccessibleName(LabText(texts::SpeedName));
  Label2 = NewLabel(GroupBox2, 8, 40, LabText(texts::AngleLabel));
  Edit2 = NewEdit(GroupBox2, 43, 40, 15, 21, QStringLiteral("45"));
  Edit2->FitFontTo(QStringLiteral("90"));  // the widest angle the slider writes
  Edit2->setAccessibleName(LabText(texts::AngleName));
  ScrollBar2 = new TScrollBar(GroupBox2);
  ScrollBar2->SetBounds(72, 42, 41, 12);
  ScrollBar2->SetRange(0, 90);
  ScrollBar2->SetSmallChange(1);
  ScrollBar2->SetLargeChange(5);
  ScrollBar2->SetPosition(45);
  ScrollBar2->setAccessibleName(LabText(texts::AngleName));

  ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
  ScrollBar2->OnChange = [this] { ScrollBar2Change(); };

  QWidget::setTabOrder(Edit1, Edit2);
  QWidget::setTabOrder(Edit2, ScrollBar1);
  QWidget::setTabOrder(ScrollBar1, ScrollBar2);
}

// Speed slider: echo the speed, then relaunch with the angle field's text.
void TForm1::ScrollBar1Change() {
  Edit1->SetText(QString::fromStdString(FormatReal(ScrollBar1->Position())));
  SetLaunch(flight_, ScrollBar1->Position(), Edit2->Text().toStdString());
  instruments_->NewThrow();  // the ball flies off anew from where it is
  stepsFollowStop_ = false;
}

// Angle slider: echo the angle, then relaunch with the speed field's text.
void TForm1::ScrollBar2Change() {
  Edit2->SetText(QString::fromStdString(FormatInt(ScrollBar2->Position())));
  const Extended speed = ParseReal(Edit1->Text().toStdString());
  SetLaunch(flight_, speed, Edit2->Text().toStdString());
  instruments_->NewThrow();
  stepsFollowStop_ = false;
}

}  // namespace lab
