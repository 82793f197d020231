#include "journal/window/recovery_writer.h"

#include <QMetaObject>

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
    const QString error = copy_.Write(journal);
    if (!error.isEmpty())
      QMetaObject::invokeMethod(
          this, [this, error] { emit Failed(error); }, Qt::QueuedConnection);
  });
}

void RecoveryWriter::Remove() {
  ++latest_;
  pool_.start([this] { copy_.Remove(); });
}

void RecoveryWriter::Wait() { pool_.waitForDone(); }

QString RecoveryWriter::WriteNow(const Journal& journal) {
  ++latest_;  // what waits to be written is older than this
  Wait();
  return copy_.Write(journal);
}

void RecoveryWriter::TakeOver(RecoveryCopy copy) {
  ++latest_;
  Wait();
  copy_.Remove();
  copy_ = std::move(copy);
}

QString RecoveryWriter::Path() {
  Wait();
  return copy_.Path();
}

}  // namespace lab::journal
