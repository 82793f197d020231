#include "journal/file/recovery_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <utility>

namespace lab::journal {

RecoveryLock::~RecoveryLock() { Close(); }

RecoveryLock::RecoveryLock(RecoveryLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

RecoveryLock& RecoveryLock::operator=(RecoveryLock&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

RecoveryLock RecoveryLock::Take(const QString& path, int* openError) {
  RecoveryLock lock;
  if (openError != nullptr) *openError = 0;
  const QByteArray name = QFile::encodeName(path);
  // Not inherited by a program this one starts, which would hold the lock
  // past this program's end.
  const int fd = open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (openError != nullptr) *openError = errno;
    return lock;
  }
  struct stat held {};
  struct stat named {};
  // The lock counts only on the file the path still names: an owner that
  // let go removed its file first.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || fstat(fd, &held) != 0 ||
      stat(name.constData(), &named) != 0 || held.st_dev != named.st_dev ||
      held.st_ino != named.st_ino) {
    close(fd);
    return lock;
  }
  lock.fd_ = fd;
  lock.path_ = path;
  return lock;
}

void RecoveryLock::Release() {
  if (!Held()) return;
  unlink(QFile::encodeName(path_).constData());
  Close();
}

void RecoveryLock::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

}  // namespace lab::journal
