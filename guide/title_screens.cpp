// The title and theory screens that the program opens on. Once left, neither
// is shown again: no handler makes Panel6 or Panel7 visible.

#include <QFontMetrics>

#include "assets/embedded_pictures.h"
#include "guide/guide_pictures.h"
#include "guide/guide_texts.h"
#include "toolkit/image.h"
#include "workspace/form1.h"
#include "workspace/layout.h"

namespace lab {

namespace {

TImage* NewImage(QWidget* parent, int left, int top, int width, int height) {
  auto* image = new TImage(parent);
  image->SetBounds(left, top, width, height);
  return image;
}

// The title and the goal, sizes and runs of spaces alike, were laid out for a
// narrower face than the stand-in fonts: at 19 pixels DejaVu Sans Bold wraps
// the title onto four lines, and its box holds three. Where a text would be
// cut off, its size steps down until the whole text fits; a face that fits
// keeps its size.
void FitFontToBox(TLabel& label) {
  QFont font = label.font();
  for (int size = font.pixelSize(); size > 8; --size) {
    font.setPixelSize(size);
    const QRect needed = QFontMetrics(font).boundingRect(
        QRect(0, 0, label.Width(), 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        label.Caption());
    if (needed.width() <= label.Width() && needed.height() <= label.Height()) break;
  }
  label.SetLayoutFont(font);
}

}  // namespace

void TForm1::CreateTheoryScreen() {
  Panel6 = NewPanel(this, 0, 0, 640, 480);
  AddScreen(Panel6);

  Image3 = NewImage(Panel6, 8, 48, 201, 225);
  LoadJpegPicture(*Image3, assets::PortraitPicture());
  Image3->setAccessibleName(guide::PortraitName());
  Label26 = NewTextBox(Panel6, 8, 280, 217, 169, guide::PortraitCaption());
  Label27 = NewTextBox(Panel6, 240, 48, 345, 377, guide::TheoryText());

  // "OK" here is a small raised panel that works as a button.
  Panel8 = NewPanel(Panel6, 584, 16, 25, 17);
  Panel8->setFont(TextFont());
  Panel8->SetFontColor(clWindowText);
  Panel8->SetCaption(LabText(texts::TheoryClose));
  Panel8->OnClick = [this] { Panel8Click(); };
  Panel8->SetTabStop(true);  // Enter or Space on «OK», as on a button
}

void TForm1::CreateTitleScreen() {
  Panel7 = NewPanel(this, 0, 0, 640, 480);
  AddScreen(Panel7);

  Label28 = NewTextBox(Panel7, 312, 120, 313, 73, guide::TitleText(), LayoutFont(19, true));
  FitFontToBox(*Label28);
  Label29 = NewLabel(Panel7, 352, 208, guide::LabWorkText(), LayoutFont(16, true, true));
  Label30 = NewTextBox(Panel7, 312, 280, 297, 81, guide::GoalText());
  FitFontToBox(*Label30);

  // The picture starts 24 pixels left of the panel, which cuts off its
  // leftmost columns; the control cuts off its bottom rows.
  Image4 = NewImage(Panel7, -24, 128, 321, 225);
  LoadJpegPicture(*Image4, assets::TitlePicture());
  Image4->setAccessibleName(guide::TitlePictureName());

  Button7 = NewButton(Panel7, 150, 400, 150, 20, LabText(texts::DescriptionCaption));
  Button7->OnClick = [this] { Button7Click(); };
  Button8 = NewButton(Panel7, 340, 400, 150, 20, LabText(texts::ExperimentCaption));
  Button8->OnClick = [this] { Button8Click(); };
}

void TForm1::Button7Click() {
  CreateWorkspace();  // normally there already, a frame after the title
  Panel7->SetVisible(false);
}

void TForm1::Button8Click() {
  CreateWorkspace();
  Panel7->SetVisible(false);
  Panel6->SetVisible(false);
}

void TForm1::Panel8Click() { Panel6->SetVisible(false); }

}  // namespace lab
