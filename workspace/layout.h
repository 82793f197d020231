#pragma once
// Small builders for the controls of the layout, so that each screen's code
// reads as its table of controls: kind, bounds, text, font, colour.

#include <QString>
#include <string_view>

#include "texts/lab_texts.h"
#include "toolkit/button.h"
#include "toolkit/colors.h"
#include "toolkit/edit.h"
#include "toolkit/fonts.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

namespace lab {

// A text of texts/lab_texts.h as the controls take it.
inline QString LabText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "MS Sans Serif" bold 13 px: nearly every visible text.
inline QFont TextFont() { return LayoutFont(13, true); }

// A label that sizes itself to its caption.
TLabel* NewLabel(QWidget* parent, int left, int top, const QString& caption,
                 const QFont& font = TextFont(), const TColor& fontColor = clNavy);

// A label with fixed bounds that wraps its words.
TLabel* NewTextBox(QWidget* parent, int left, int top, int width, int height,
                   const QString& caption, const QFont& font = TextFont(),
                   const TColor& fontColor = clNavy);

TButton* NewButton(QWidget* parent, int left, int top, int width, int height,
                   const QString& caption);

TEdit* NewEdit(QWidget* parent, int left, int top, int width, int height, const QString& text);

// A panel with the ordinary raised look and no caption.
TPanel* NewPanel(QWidget* parent, int left, int top, int width, int height);

}  // namespace lab
