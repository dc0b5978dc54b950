// The tests' screenshot portal on a session bus of its own, for the program
// run end to end: it prints the bus's address, then a line for each request
// it takes, and never answers one.

#include "support/fakeportal.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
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
