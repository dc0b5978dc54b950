#include "orchestration/endingsignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The pipe through which a signal's handler tells the event loop, the only
// way out of a handler that is safe: one byte, the signal's number. Both
// ends stay open for the whole run, so a signal that comes while the
// program ends writes into a pipe nobody reads, and never waits.
int toLoop = -1;
int fromHandler = -1;

// The signal that ends the program, once the event loop took it.
int ending = 0;

extern "C" void NoteSignal(int number) {
  const int saved = errno;
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(toLoop, &byte, 1);
  errno = saved;
}

// Runs at exit(), after the destructors of what was made since Take.
extern "C" void EndBySignal() {
  if (ending == 0) return;
  // What the program wrote is out before the signal ends it.
  std::fflush(nullptr);
  std::signal(ending, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, ending);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(ending);
}

}  // namespace

void endingsignals::Take() {
  std::atexit(EndBySignal);
  int ends[2];
  // Without a pipe the signals keep their default action.
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  fromHandler = ends[0];
  toLoop = ends[1];
  for (const int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    struct sigaction before {};
    if (::sigaction(number, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
  }
}

void endingsignals::EndLoops(QCoreApplication& app) {
  if (fromHandler < 0) return;
  auto* notifier = new QSocketNotifier(fromHandler, QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [notifier] {
    unsigned char number = 0;
    if (::read(fromHandler, &number, 1) != 1) return;
    notifier->setEnabled(false);
    ending = number;
    QCoreApplication::exit(128 + number);
  });
}

int endingsignals::Exec(QCoreApplication& app) {
  // QCoreApplication::exit ends only the loops that run, and exec starts
  // afresh: a signal taken before this loop ends it before it starts.
  if (ending != 0) return 128 + ending;
  return app.exec();
}
