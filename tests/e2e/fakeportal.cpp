// The tests' screenshot portal on a session bus of its own, for the program
// run end to end: it prints the bus's address, then a line for each request
// it takes, and never answers one. SIGTERM and SIGINT end it cleanly, its
// bus stopped and its folder removed.

#include "support/fakeportal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace {

// A signal handler may only write: the byte wakes the event loop, which quits.
int quitPipe[2] = {-1, -1};

void AskToQuit(int) {
  const char byte = 0;
  [[maybe_unused]] const ssize_t written = write(quitPipe[1], &byte, 1);
}

bool QuitOnSignals(QCoreApplication& app) {
  if (pipe2(quitPipe, O_CLOEXEC) != 0) return false;
  auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
  struct sigaction action {};
  action.sa_handler = AskToQuit;
  sigemptyset(&action.sa_mask);
  return sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (!QuitOnSignals(app)) {
    std::perror("the quit signals could not be taken");
    return 1;
  }
  FakePortal portal;
  if (!portal.Started()) {
    std::fprintf(stderr, "the bus or the portal did not start\n");
    return 1;
  }
  std::printf("%s\n", qPrintable(portal.Address()));
  std::fflush(stdout);
  int told = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (; told < portal.Requests(); ++told) std::printf("request\n");
    std::fflush(stdout);
  });
  poll.start(50);
  return app.exec();
}
