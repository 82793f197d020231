/*
 * Each builder creates one control under the given parent, places it in the parent's coordinates,
 * styles it and returns a plain pointer for the caller to set up further. The Qt parent owns the
 * control, so callers must not delete it.
 */
#include "workspace/layout.h"

namespace lab {

TLabel* NewLabel(QWidget* parent, int left, int top, const QString& caption, const QFont& font,
                 const TColor& fontColor) {
  auto* label = new TLabel(parent);
  label->move(left, top);
  label->SetFontColor(fontColor);
  label->SetLayoutFont(font);
  label->SetCaption(caption);
  return label;
}

TLabel* NewTextBox(QWidget* parent, int left, int top, int width, int height,
                   const QString& caption, const QFont& font, const TColor& fontColor) {
  auto* label = new TLabel(parent);
  // With automatic sizing left on, the caption would decide the size instead of the given width
  // and height.
  label->SetAutoSize(false);
  label->SetWordWrap(true);
  label->SetBounds(left, top, width, height);
  label->SetFontColor(fontColor);
  label->SetLayoutFont(font);
  label->SetCaption(caption);
  return label;
}

TButton* NewButton(QWidget* parent, int left, int top, int width, int height,
                   const QString& caption) {
  auto* button = new TButton(parent);
  button->SetBounds(left, top, width, height);
  button->setFont(TextFont());
  button->SetCaption(caption);
  return button;
}

TEdit* NewEdit(QWidget* parent, int left, int top, int width, int height, const QString& text) {
  auto* edit = new TEdit(parent);
  edit->SetBounds(left, top, width, height);
  // A narrow field needs its font refitted by the caller, as the 15-pixel angle field does with
  // FitFontTo.
  edit->setFont(TextFont());
  edit->SetFontColor(clNavy);
  edit->SetText(text);
  return edit;
}

TPanel* NewPanel(QWidget* parent, int left, int top, int width, int height) {
  auto* panel = new TPanel(parent);
  // Bounds may start outside the parent: the vertical ruler's top of -15 and height of 385 make
  // 369 its last row.
  panel->SetBounds(left, top, width, height);
  return panel;
}

}  // namespace lab
