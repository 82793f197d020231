#include "toolkit/edit.h"

namespace lab {

TEdit::TEdit(QWidget* parent) : TControl<QLineEdit>(parent) {
  setFrame(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextMargins(0, 0, 0, 0);
  QPalette p = palette();
  p.setColor(QPalette::Base, clBtnFace);
  p.setColor(QPalette::Window, clBtnFace);
  setPalette(p);
}

void TEdit::SetFontColor(const TColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Text, color);
  setPalette(p);
}

}  // namespace lab
