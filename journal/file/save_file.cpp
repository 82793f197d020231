#include "journal/file/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace lab::journal {

namespace {

// Why a save failed. A write past the end of the disk's space (or the size
// limit of the process) may leave the file's error unset: a write or commit
// that fails for no other reason did not fit.
QString Why(const QSaveFile& file) {
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: return QStringLiteral("в эту папку нельзя записать файл");
    case QFileDevice::RenameError:
      return QStringLiteral("новый файл не удалось поставить на место старого");
    default: break;
  }
  return QStringLiteral("файл не записан целиком: возможно, на диске нет места");
}

}  // namespace

QString SaveFileAtomically(const QByteArray& bytes, const QString& path, const QString& what) {
  const QString name = QFileInfo(path).fileName();
  // One arg() for all three: a name holding "%1" stays as it is.
  const auto failed = [&](const QString& why) {
    return QStringLiteral(
               "Не удалось сохранить %1 «%2»: %3. Прежний файл, если он был, не изменён.")
        .arg(what, name, why);
  };
  const QFileInfo info(path);
  if (info.isDir()) return failed(QStringLiteral("это папка"));
  // QSaveFile would put a new file in the place of a device or a pipe.
  if (info.exists() && !info.isFile()) return failed(QStringLiteral("это не обычный файл"));
  if (!info.absoluteDir().exists()) return failed(QStringLiteral("такой папки нет"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    return failed(QStringLiteral("в эту папку нельзя записать файл"));
  // A file smaller than Qt's write buffer reaches the disk only when the
  // buffer is flushed. commit() flushes it too, but puts the new file in the
  // old one's place even when that flush failed: an empty file would replace
  // a whole one. So everything is flushed, and checked, before commit().
  if (file.write(bytes) != bytes.size() || !file.flush()) {
    const QString why = Why(file);
    file.cancelWriting();
    return failed(why);
  }
  if (!file.commit()) return failed(Why(file));
  // Past commit() the new file is in the old one's place: an error left set,
  // or a file of another size there, is a save that did not happen, and the
  // old file is gone.
  if (file.error() != QFileDevice::NoError || QFileInfo(path).size() != bytes.size())
    return QStringLiteral(
               "Не удалось сохранить %1 «%2»: файл на диске записан не целиком; "
               "возможно, на диске нет места.")
        .arg(what, name);
  return {};
}

}  // namespace lab::journal
