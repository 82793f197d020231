/*
 * Gives the locale's decimal separator as UTF-8, or a full stop when it is not exactly one QChar.
 */
#include "journal/file/csv_locale.h"

#include <QString>

namespace lab::journal {

std::string CsvDecimal(const QLocale& locale) {
  const QString point = locale.decimalPoint();
  return point.size() == 1 ? point.toStdString() : std::string(".");
}

}  // namespace lab::journal
