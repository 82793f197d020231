#pragma once
// This program's recovery copy of its journal: an ordinary journal file in
// the recovery folder (journal/file/recovery_folder.h) that no other running
// program reads, offers or removes, because this program holds its lock
// while it runs. Written after every change of a journal with any of the
// pupil's work, removed when the journal is saved or given up; a copy still
// there when the program ends (a crash, a power cut, the session's end) is
// offered back at the next start.

#include <QString>

#include "journal/file/recovery_lock.h"
#include "journal/model/journal.h"

namespace lab::journal {

class RecoveryCopy {
 public:
  RecoveryCopy() = default;
  // Lets go of the lock; a copy still there stays for the next start.
  ~RecoveryCopy();
  RecoveryCopy(RecoveryCopy&&) noexcept = default;
  RecoveryCopy& operator=(RecoveryCopy&& other) noexcept;
  RecoveryCopy(const RecoveryCopy&) = delete;
  RecoveryCopy& operator=(const RecoveryCopy&) = delete;

  // Writes the journal as the copy, atomically. The first write takes a file
  // of this program's own (recovery-<process id>.lab.json, making the folder
  // if needed) and removes the copies the pupil declined before: the new
  // journal has a copy of its own now. Returns "" or the Russian sentence
  // of the failure, which names the file or folder and why.
  QString Write(const Journal& journal);
  // Removes the copy (the journal was saved or given up); the program keeps
  // the name for its next copy.
  void Remove();

  // The copy's file; empty until the first write or a copy taken over.
  QString Path() const { return path_; }
  bool Exists() const;

  // Takes over a copy that no running program holds (LeftRecoveryCopies):
  // from now on it is this one's, which must have none yet. False when
  // another program took it first or it is gone.
  bool TakeOver(const QString& path);

  // Moves the copy aside, out of what is offered at a start, to
  // "<prefix>-<its name>" in the same folder (declined-recovery-123.lab.json)
  // and lets it go. Returns the new path, or "" when it could not be moved
  // (it stays where it was, and is offered again at the next start).
  QString MoveAside(const QString& prefix);
  // Where MoveAside would put it now.
  QString AsidePath(const QString& prefix) const;

 private:
  // A name of this program's own in the folder: its lock taken, no copy
  // there yet. Returns "" or why not.
  QString Claim();
  void LetGo();

  RecoveryLock lock_;
  QString path_;
};

}  // namespace lab::journal
