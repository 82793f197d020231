#pragma once
// Writes the journal window's recovery copy away from the window's thread: a
// copy costs a file written and synced to disk, which is more than a new
// row's redraw. The copies and removals run one at a time in the order
// asked; a copy overtaken by a newer request before it starts is skipped.
// The copy is this program's own (journal/file/recovery_copy.h).

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>

#include "journal/file/recovery_copy.h"
#include "journal/model/journal.h"

namespace lab::journal {

class RecoveryWriter : public QObject {
  Q_OBJECT

 public:
  explicit RecoveryWriter(QObject* parent = nullptr);
  ~RecoveryWriter() override;  // waits for what was asked; a copy there stays

  void Write(const Journal& journal);
  void Remove();
  // Returns once everything asked so far is done.
  void Wait();
  // Writes the copy on the caller's thread, after what was asked before:
  // for the last moments of the program. Returns "" or the failure.
  QString WriteNow(const Journal& journal);

  // The copy a restored journal came from becomes this writer's; its own,
  // if it had one, is removed.
  void TakeOver(RecoveryCopy copy);
  // The copy's file once written (or taken over), "" before; waits first.
  QString Path();

 signals:
  // A copy could not be written: the Russian message (the work goes on).
  void Failed(const QString& message);

 private:
  QThreadPool pool_;
  std::atomic<unsigned> latest_{0};  // the number of the newest request
  RecoveryCopy copy_;                // touched by the pool's one thread, or after Wait()
};

}  // namespace lab::journal
