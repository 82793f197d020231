#pragma once
#include <QLineEdit>

#include "toolkit/colors.h"
#include "toolkit/control.h"

namespace lab {

// An edit field without border on the face colour, so that it reads as plain
// text, but it takes typing like any field.
class TEdit : public TControl<QLineEdit> {
 public:
  explicit TEdit(QWidget* parent);

  QString Text() const { return text(); }
  void SetText(const QString& text) { setText(text); }
  void SetFontColor(const TColor& color);
};

}  // namespace lab
