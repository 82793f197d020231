#include "pictures.h"
namespace pictures {
QImage drawPortrait() { QImage i(197,220,QImage::Format_RGB32); i.fill(QColor(40,40,40)); return i; }
}
