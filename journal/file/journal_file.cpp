/*
 * Moves journals between the disk and the Qt-free format and takes a digest of the bytes on the
 * way. Loading passes through checks of the path, a bounded read and ParseJournal; a failure at
 * any of these stages gives a LoadResult with a message and no journal. Saving asks SaveProblem
 * before it writes. Both directions hash the file's exact bytes, so a later FileDigest can be
 * compared with either result.
 */
#include "journal/file/journal_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "journal/file/save_file.h"
#include "journal/format/journal_reader.h"
#include "journal/format/journal_writer.h"

namespace lab::journal {

namespace {

QByteArray Digest(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

LoadResult Refused(const QString& fileName, std::string_view why) {
  return {std::nullopt, QString::fromStdString(OpenRefusal(fileName.toStdString(), why)), {}};
}

}  // namespace

QString JournalFileFilter() {
  return QStringLiteral("Журнал лабораторной работы (*%1)").arg(QLatin1String(JournalSuffix));
}

LoadResult LoadJournal(const QString& path) {
  const QFileInfo info(path);
  const QString name = info.fileName();
  if (!info.exists()) return Refused(name, "такого файла нет");
  // Comes before the isFile test, which a folder fails too, so that a folder gets the more exact
  // message.
  if (info.isDir()) return Refused(name, "это папка, а не файл");
  // A pipe or a device would block the read or never end.
  if (!info.isFile()) return Refused(name, "это не обычный файл");
  if (info.size() > MaxJournalFileBytes) return Refused(name, FileTooLarge);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Refused(name, "файл не читается");
  // Read one byte past the limit: a file that grew since it was measured (or
  // one without a size, like a pipe) is refused all the same.
  const QByteArray bytes = file.read(MaxJournalFileBytes + 1);
  // A read that fails midway still returns the bytes it got, so the error state is what tells a
  // partial read from a whole file.
  if (file.error() != QFileDevice::NoError) return Refused(name, "файл не читается");
  LoadResult result = ParseJournal(bytes, name);
  // ParseJournal leaves the digest empty; it is filled in here, and only for a journal that was
  // accepted.
  if (result.journal) result.digest = Digest(bytes);
  return result;
}

QByteArray FileDigest(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The same bound as in LoadJournal, so an unchanged file gives the same digest. Of a file over
  // the limit, only the first MaxJournalFileBytes + 1 bytes are hashed.
  const QByteArray bytes = file.read(MaxJournalFileBytes + 1);
  if (file.error() != QFileDevice::NoError) return {};
  return Digest(bytes);
}

LoadResult ParseJournal(const QByteArray& bytes, const QString& fileName) {
  // The view carries the array's size, so a zero byte in the file does not cut the text short.
  JournalReading read =
      ReadJournalBytes(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                       fileName.toStdString());
  return {std::move(read.journal), QString::fromStdString(read.error), {}};
}

QByteArray JournalJson(const Journal& journal) {
  return QByteArray::fromStdString(JournalFileBytes(journal));
}

QString SaveJournal(const Journal& journal, const QString& path, QByteArray* digest) {
  // What the reader would refuse is never written.
  if (const std::optional<std::string> problem =
          SaveProblem(journal, QFileInfo(path).fileName().toStdString()))
    return QString::fromStdString(*problem);
  const QByteArray bytes = JournalJson(journal);
  QString error = SaveFileAtomically(bytes, path, QStringLiteral("журнал"));
  // After a failed save the caller's digest keeps its value, which still describes the old file
  // left on disk.
  if (error.isEmpty() && digest != nullptr) *digest = Digest(bytes);
  return error;
}

}  // namespace lab::journal
