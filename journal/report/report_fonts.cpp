/*
 * Turns a role into a size and weight of one font family, so a size is changed in one place.
 */
#include "journal/report/report_fonts.h"

namespace lab::journal {

QFont ReportFont(FontRole role) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // Where the family is not installed, the hint steers Qt to another sans-serif; text widths and
  // page breaks may then differ.
  font.setStyleHint(QFont::SansSerif);
  double points = 10;
  bool bold = false;
  switch (role) {
    case FontRole::Title: points = 15, bold = true; break;
    case FontRole::Subtitle: points = 10.5; break;
    case FontRole::Heading: points = 11.5, bold = true; break;
    case FontRole::Body: points = 10; break;
    case FontRole::Table: points = 9; break;
    case FontRole::TableHeader: points = 9, bold = true; break;
    case FontRole::Small: points = 8.5; break;
    case FontRole::Footer: points = 8; break;
  }
  font.setPointSizeF(points);
  font.setBold(bold);
  return font;
}

}  // namespace lab::journal
