#pragma once
// A folder on a file system of its own, a small tmpfs, that a test fills to
// the last byte: a real full disk, where writes fail with ENOSPC. Mounting
// needs root; where it is refused, Mounted() is false and the test skips or
// stands in with a file size limit (WithFileSizeLimit).

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <functional>

namespace lab_test {

class FullDisk {
 public:
  static constexpr const char* FillerName = "filler";

  explicit FullDisk(int kilobytes = 64) {
    const QByteArray folder = QFile::encodeName(dir_.path());
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0777";
    mounted_ =
        dir_.isValid() && mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) == 0;
  }
  ~FullDisk() {
    if (mounted_) umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Mounted() const { return mounted_; }
  QString Path() const { return dir_.path(); }
  QString FilePath(const QString& name) const { return dir_.filePath(name); }

  // Writes a filler file until not one byte more fits; true when the disk
  // is full.
  bool Fill() const {
    const int fd = open(QFile::encodeName(FilePath(FillerName)).constData(),
                        O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    const QByteArray block(4096, 'x');
    for (qsizetype size = block.size(); size > 0; size /= 2)
      while (write(fd, block.constData(), static_cast<size_t>(size)) == size) {
      }
    const bool full = errno == ENOSPC;
    close(fd);
    return full;
  }
  void Free() const { QFile::remove(FilePath(FillerName)); }

  // The files in the folder but the filler.
  QStringList Files() const {
    QStringList files = QDir(Path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QString::fromLatin1(FillerName));
    return files;
  }

 private:
  QTemporaryDir dir_;
  bool mounted_ = false;
};

// Runs `write` with the process's file size limit at `bytes`, the limit's
// signal ignored as the program ignores it: a write past the limit fails
// with EFBIG, as one on a full disk fails.
template <typename Write>
auto WithFileSizeLimit(rlim_t bytes, const Write& write) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = bytes;
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  auto result = write();
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  return result;
}

}  // namespace lab_test
