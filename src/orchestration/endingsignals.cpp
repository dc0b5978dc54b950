#include "orchestration/endingsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe through which a signal's handler tells the event loop, the only
// way out of a handler that is safe: one byte, the signal's number. Both
// ends stay open for the whole run, so a signal that comes while the
// program ends writes into a pipe nobody reads, and never waits.
int toLoop = -1;
int fromHandler = -1;

extern "C" void NoteSignal(int number) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(toLoop, &byte, 1);
  errno = saved;
}

}  // namespace

void endingsignals::Take() {
  int ends[2];
  // Without a pipe the signals keep their default action.
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  fromHandler = ends[0];
  toLoop = ends[1];
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction before {};
    if (::sigaction(number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
  }
}

int endingsignals::Exec(QCoreApplication& app) {
  // Made only now: QCoreApplication::exit ends only the loops that run, and
  // exec starts afresh, so a signal noted before this loop waits for it.
  if (fromHandler >= 0) {
    auto* notifier = new QSocketNotifier(fromHandler, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
      unsigned char number = 0;
      if (::read(fromHandler, &number, 1) != 1) return;
      notifier->setEnabled(false);
      QCoreApplication::exit(128 + number);
    });
  }
  return app.exec();
}
