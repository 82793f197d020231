#pragma once
// SIGTERM and SIGHUP (a kill, the terminal closed, the system shutting down)
// turned into a Qt signal on the main thread, so that the journal writes its
// recovery copy before the program ends: the handler only writes a byte to a
// pipe, which the event loop reads. Once the connected slots have run, the
// program ends by the same signal's default action, as it would have without
// the journal, so whoever started it sees the same status.

#include <QObject>

class QSocketNotifier;

namespace lab::journal {

class EndSignals : public QObject {
  Q_OBJECT

 public:
  // The program's one instance; its first use installs the handlers (it
  // needs the application).
  static EndSignals& Instance();

 signals:
  // The program is about to end by a signal: keep what must be kept.
  void Ending();

 private:
  EndSignals();
  void Handle();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace lab::journal
