#pragma once
// Writes the journal's recovery copy away from the window's thread: a copy
// costs a file written and synced to disk, which is more than a new row's
// redraw. The copies and removals run one at a time in the order asked;
// a copy overtaken by a newer request before it starts is skipped.

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>

#include "journal/model/journal.h"

namespace lab::journal {

class RecoveryWriter : public QObject {
  Q_OBJECT

 public:
  explicit RecoveryWriter(QObject* parent = nullptr);
  ~RecoveryWriter() override;  // waits for what was asked

  void Write(const Journal& journal);
  void Remove();
  // Returns once everything asked so far is done.
  void Wait();

 signals:
  // A copy could not be written: the Russian message (the work goes on).
  void Failed(const QString& message);

 private:
  QThreadPool pool_;
  std::atomic<unsigned> latest_{0};  // the number of the newest request
};

}  // namespace lab::journal
