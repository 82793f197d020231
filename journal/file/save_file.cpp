#include "journal/file/save_file.h"

#include <QFileInfo>
#include <QSaveFile>

namespace lab::journal {

namespace {

QString Why(const QSaveFile& file) {
  switch (file.error()) {
    case QFileDevice::OpenError:
    case QFileDevice::PermissionsError: return QStringLiteral("в эту папку нельзя записать файл");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
      return QStringLiteral("файл не записан целиком: возможно, на диске нет места");
    case QFileDevice::RenameError:
      return QStringLiteral("новый файл не удалось поставить на место старого");
    default: break;
  }
  return QStringLiteral("ошибка записи");
}

}  // namespace

QString SaveFileAtomically(const QByteArray& bytes, const QString& path, const QString& what) {
  const QString name = QFileInfo(path).fileName();
  const QString failed = QStringLiteral(
                             "Не удалось сохранить %1 «%2»: %3. Прежний файл, если он был, "
                             "не изменён.")
                             .arg(what, name);
  if (QFileInfo(path).isDir()) return failed.arg(QStringLiteral("это папка"));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return failed.arg(Why(file));
  if (file.write(bytes) != bytes.size()) {
    const QString why = Why(file);
    file.cancelWriting();
    return failed.arg(why);
  }
  if (!file.commit()) return failed.arg(Why(file));
  return {};
}

}  // namespace lab::journal
