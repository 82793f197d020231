/*
 * Builds the recovery journal's path from Qt's application data location, a fixed name and
 * JournalSuffix.
 */
#include <QStandardPaths>

#include "journal/file/journal_file.h"
#include "journal/file/recovery.h"

namespace lab::journal {

QString RecoveryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/recovery") + QLatin1String(JournalSuffix);
}

}  // namespace lab::journal
