#pragma once
// The colours the layout names, as fixed values: the program looks the same
// on every desktop, whatever its theme.

#include <QColor>

namespace lab {

using TColor = QColor;

inline const TColor clBtnFace{212, 208, 200};  // face of buttons and panels
inline const TColor clBtnHighlight{255, 255, 255};
inline const TColor clBtnShadow{128, 128, 128};
inline const TColor clWindow{255, 255, 255};
inline const TColor clWindowText{0, 0, 0};
inline const TColor clNavy{0, 0, 128};
inline const TColor clCream{255, 251, 240};
inline const TColor clBlack{0, 0, 0};
inline const TColor clWhite{255, 255, 255};

}  // namespace lab
