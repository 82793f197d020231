/*
 * Builds every layout font on one family, picked at the first call and kept until the program
 * ends.
 */
#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace lab {

QString LayoutFontFamily() {
  // QFontDatabase needs the application object, so the first call must come after it is made.
  static const QString family = [] {
    const QStringList preferred{"MS Sans Serif", "DejaVu Sans", "Liberation Sans"};
    const QStringList installed = QFontDatabase::families();
    // The first match wins: DejaVu Sans is taken before Liberation Sans when both are installed.
    for (const QString& name : preferred)
      if (installed.contains(name, Qt::CaseInsensitive)) return name;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  }();
  return family;
}

QFont LayoutFont(int pixelSize, bool bold, bool italic) {
  QFont font(LayoutFontFamily());
  // Pixels, not points, so the screen's DPI does not change the size.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleHint(QFont::SansSerif);
  // Whole-pixel metrics keep text positions the same at every scale factor.
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

}  // namespace lab
