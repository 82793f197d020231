/*
 * Keeps one recovery journal at a fixed path, which writing, reading and removing each work out
 * afresh through RecoveryPath.
 */
#include "journal/file/recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "journal/file/journal_file.h"

namespace lab::journal {

QString RecoveryPath() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
         QStringLiteral("/recovery") + QLatin1String(JournalSuffix);
}

QString WriteRecovery(const Journal& journal) {
  const QString path = RecoveryPath();
  QDir().mkpath(QFileInfo(path).absolutePath());
  return SaveJournal(journal, path);
}

void RemoveRecovery() { QFile::remove(RecoveryPath()); }

std::optional<Journal> ReadRecovery() {
  const QString path = RecoveryPath();
  if (!QFile::exists(path)) return std::nullopt;
  LoadResult result = LoadJournal(path);
  // A copy that cannot be loaded and one with nothing in it both look like no copy to the caller.
  if (!result.journal || result.journal->Empty()) return std::nullopt;
  return result.journal;
}

}  // namespace lab::journal
