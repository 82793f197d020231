#pragma once
// A lock file held with flock(2) while a program owns what the lock stands
// for (its recovery copy). The kernel lets go of the lock when the program
// ends however it ends (a crash, kill -9, a power cut), so a lock that can
// be taken belongs to no running program. A lock file removed by its owner
// while another program waited for it is never mistaken for the one at the
// path: the lock is held only on the file the path names.

#include <QString>

namespace lab::journal {

class RecoveryLock {
 public:
  RecoveryLock() = default;
  ~RecoveryLock();  // lets go of the lock; the file stays
  RecoveryLock(RecoveryLock&& other) noexcept;
  RecoveryLock& operator=(RecoveryLock&& other) noexcept;
  RecoveryLock(const RecoveryLock&) = delete;
  RecoveryLock& operator=(const RecoveryLock&) = delete;

  // Takes the lock of the file at `path` (made if needed) without waiting;
  // a lock held by another program (or another RecoveryLock of this one)
  // leaves the result unheld. `openError` (when given) gets the errno of a
  // lock file that could not be opened or made, 0 otherwise.
  static RecoveryLock Take(const QString& path, int* openError = nullptr);

  bool Held() const { return fd_ >= 0; }
  const QString& Path() const { return path_; }

  // Removes the lock file, then lets go of the lock.
  void Release();

 private:
  void Close();

  int fd_ = -1;
  QString path_;
};

}  // namespace lab::journal
