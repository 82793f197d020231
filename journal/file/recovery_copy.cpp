#include "journal/file/recovery_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "journal/file/journal_file.h"
#include "journal/file/recovery_folder.h"

namespace lab::journal {

namespace {

// The names a program may take, tried in turn: recovery-<id>, then
// recovery-<id>-2 and on (a copy left by an ended program whose id the
// system gave this one, or another window of the same program).
constexpr int NamesToTry = 1000;

// Why a folder or a file could not be made, in Russian.
QString Why(int error) {
  switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("нет прав на запись");
    case EROFS: return QStringLiteral("диск открыт только для чтения");
    case ENOSPC:
    case EDQUOT: return QStringLiteral("на диске нет места");
    case ENOTDIR: return QStringLiteral("на её пути файл, а не папка");
    default: return QString::fromLocal8Bit(std::strerror(error));
  }
}

QString NotWritten(const QString& why) {
  return QStringLiteral("Копия журнала на случай сбоя не записана: %1.").arg(why);
}

// Makes the folder and those above it as needed; "" or why not.
QString MakeFolder(const QString& path) {
  const QFileInfo info(path);
  if (info.isDir()) return {};
  if (info.exists())
    return QStringLiteral("нельзя создать папку «%1» (там файл, а не папка)").arg(path);
  const QString parent = info.absolutePath();
  if (parent != info.absoluteFilePath())
    if (QString why = MakeFolder(parent); !why.isEmpty()) return why;
  if (mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST) return {};
  return QStringLiteral("нельзя создать папку «%1» (%2)").arg(path, Why(errno));
}

// The copies the pupil declined, kept until a new journal has a copy.
void RemoveDeclined() {
  const QDir folder(RecoveryFolder());
  for (const QString& name :
       folder.entryList({QStringLiteral("declined-*") + QLatin1String(JournalSuffix)}, QDir::Files))
    QFile::remove(folder.filePath(name));
}

}  // namespace

RecoveryCopy::~RecoveryCopy() { LetGo(); }

RecoveryCopy& RecoveryCopy::operator=(RecoveryCopy&& other) noexcept {
  if (this != &other) {
    LetGo();
    lock_ = std::move(other.lock_);
    path_ = std::move(other.path_);
  }
  return *this;
}

void RecoveryCopy::LetGo() {
  lock_.Release();
  path_.clear();
}

bool RecoveryCopy::Exists() const { return !path_.isEmpty() && QFileInfo(path_).isFile(); }

QString RecoveryCopy::Claim() {
  const QString folder = RecoveryFolder();
  if (QString why = MakeFolder(folder); !why.isEmpty()) return NotWritten(why);
  const QString id = QString::number(QCoreApplication::applicationPid());
  for (int n = 1; n <= NamesToTry; ++n) {
    const QString name =
        QStringLiteral("recovery-") + id + (n > 1 ? QStringLiteral("-%1").arg(n) : QString());
    const QString path = QDir(folder).filePath(name + QLatin1String(JournalSuffix));
    int openError = 0;
    RecoveryLock lock = RecoveryLock::Take(LockPathOf(path), &openError);
    if (openError != 0)
      return NotWritten(
          QStringLiteral("в папку «%1» нельзя записать (%2)").arg(folder, Why(openError)));
    // Held by another, or a copy an ended program left under this name:
    // that one waits to be offered.
    if (!lock.Held() || QFileInfo::exists(path)) continue;
    lock_ = std::move(lock);
    path_ = path;
    return {};
  }
  return NotWritten(QStringLiteral("в папке «%1» нет свободного имени").arg(folder));
}

QString RecoveryCopy::Write(const Journal& journal) {
  if (!lock_.Held()) {
    if (QString why = Claim(); !why.isEmpty()) return why;
    RemoveDeclined();
  }
  const QString error = SaveJournal(journal, path_);
  if (error.isEmpty()) return {};
  return QStringLiteral("Копия журнала на случай сбоя не записана. ") + error;
}

void RecoveryCopy::Remove() {
  if (!path_.isEmpty()) QFile::remove(path_);
}

bool RecoveryCopy::TakeOver(const QString& path) {
  RecoveryLock lock = RecoveryLock::Take(LockPathOf(path));
  if (!lock.Held()) return false;
  if (!QFileInfo(path).isFile()) {
    lock.Release();
    return false;
  }
  LetGo();
  lock_ = std::move(lock);
  path_ = path;
  return true;
}

QString RecoveryCopy::AsidePath(const QString& prefix) const {
  const QFileInfo info(path_);
  for (int n = 1; n <= NamesToTry; ++n) {
    QString name = prefix + QLatin1Char('-') + info.fileName();
    if (n > 1) name.insert(name.size() - qstrlen(JournalSuffix), QStringLiteral("-%1").arg(n));
    QString aside = info.dir().filePath(name);
    // rename(2) would put it in the place of one moved aside before.
    if (!QFileInfo::exists(aside)) return aside;
  }
  return {};
}

QString RecoveryCopy::MoveAside(const QString& prefix) {
  if (!Exists()) return {};
  QString aside = AsidePath(prefix);
  if (aside.isEmpty() || !QFile::rename(path_, aside)) return {};
  LetGo();
  return aside;
}

}  // namespace lab::journal
