#pragma once
#include <QFont>
#include <QString>

namespace lab {

// The layout's font, "MS Sans Serif", at a character height in pixels (the
// em size). Where that family is not installed, the nearest sans-serif at the
// same pixel size stands in: DejaVu Sans, then whatever fontconfig offers.
QFont LayoutFont(int pixelSize, bool bold, bool italic = false);

// The family LayoutFont actually uses on this machine.
QString LayoutFontFamily();

}  // namespace lab
