#include "journal/window/recovery_writer.h"

#include <QMetaObject>

#include "journal/file/recovery.h"

namespace lab::journal {

RecoveryWriter::RecoveryWriter(QObject* parent) : QObject(parent) {
  pool_.setMaxThreadCount(1);  // one at a time, in order
  pool_.setExpiryTimeout(-1);
}

RecoveryWriter::~RecoveryWriter() { pool_.waitForDone(); }

void RecoveryWriter::Write(const Journal& journal) {
  const unsigned request = ++latest_;
  pool_.start([this, journal, request] {
    if (latest_.load() != request) return;  // a newer copy or a removal follows
    const QString error = WriteRecovery(journal);
    if (!error.isEmpty())
      QMetaObject::invokeMethod(
          this, [this, error] { emit Failed(error); }, Qt::QueuedConnection);
  });
}

void RecoveryWriter::Remove() {
  ++latest_;
  pool_.start([] { RemoveRecovery(); });
}

void RecoveryWriter::Wait() { pool_.waitForDone(); }

}  // namespace lab::journal
