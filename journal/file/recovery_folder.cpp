#include "journal/file/recovery_folder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "journal/file/journal_file.h"
#include "journal/file/recovery_lock.h"

namespace lab::journal {

QString RecoveryFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString LockPathOf(const QString& copyPath) {
  QString path = copyPath;
  if (path.endsWith(QLatin1String(JournalSuffix))) path.chop(qstrlen(JournalSuffix));
  return path + QStringLiteral(".lock");
}

QStringList LeftRecoveryCopies() {
  const QDir folder(RecoveryFolder());
  if (!folder.exists()) return {};
  QStringList left;
  const QStringList copies = folder.entryList(
      {QStringLiteral("recovery*") + QLatin1String(JournalSuffix)}, QDir::Files, QDir::Time);
  for (const QString& name : copies) {
    const QString path = folder.filePath(name);
    // Taken and let go at once: the one who offers the copy takes it again.
    if (RecoveryLock::Take(LockPathOf(path)).Held()) left << path;
  }
  // A lock file that can be taken, of a copy no longer there, is left over.
  for (const QString& name : folder.entryList({QStringLiteral("recovery*.lock")}, QDir::Files)) {
    const QString lockPath = folder.filePath(name);
    QString copyPath = lockPath;
    copyPath.chop(qstrlen(".lock"));
    copyPath += QLatin1String(JournalSuffix);
    if (QFile::exists(copyPath)) continue;
    RecoveryLock lock = RecoveryLock::Take(lockPath);
    if (lock.Held() && !QFile::exists(copyPath)) lock.Release();
  }
  return left;
}

}  // namespace lab::journal
