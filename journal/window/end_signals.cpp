#include "journal/window/end_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace lab::journal {

namespace {

// The pipe from the handler to the event loop: [0] read, [1] written.
int Pipe[2] = {-1, -1};

constexpr int Caught[] = {SIGTERM, SIGHUP};

extern "C" void OnEndSignal(int number) {
  // Only what is safe in a handler: one write, errno kept.
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  (void)!write(Pipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

EndSignals& EndSignals::Instance() {
  static auto* instance = new EndSignals;  // lives as long as the program
  return *instance;
}

EndSignals::EndSignals() : QObject(QCoreApplication::instance()) {
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pipe) != 0) return;
  notifier_ = new QSocketNotifier(Pipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Handle(); });
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int number : Caught) sigaction(number, &action, nullptr);
}

void EndSignals::Handle() {
  unsigned char number = 0;
  if (read(Pipe[0], &number, 1) != 1) return;
  emit Ending();
  // Ends as the signal's default action ends the program.
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace lab::journal
