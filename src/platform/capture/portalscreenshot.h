#pragma once
// A picture of the whole desktop from the desktop's screenshot portal: in a
// Wayland session the one way a program may read what other programs show.

#include <QDBusConnection>
#include <QImage>
#include <QString>
#include <chrono>

struct PortalScreenshot {
  QImage picture;   // RGB32, the whole desktop in the compositor's pixels; null when none came
  QString failure;  // why none came, a clause for a message
};

// Asks the portal on this bus for a screenshot without a dialog of its own
// and waits for the answer up to the time-out. Windows still paint and may
// be closed while it waits, and a close that ends the program ends the
// wait; clicks and keys meanwhile are dropped. Only the portal's answer to
// this request counts. The portal's picture file is removed once read, and
// so is that of an answer that comes after the time-out or a second time,
// up to a time-out after the wait: each is the program's capture, not the
// user's. No other file is removed, whatever an answer names, and what is
// not a file is not even opened.
PortalScreenshot TakePortalScreenshot(const QDBusConnection& bus, std::chrono::milliseconds timeout);

// The object name of a request: the application's child from the call
// until it goes, a time-out after its wait.
inline constexpr char kPortalRequestName[] = "portal screenshot request";
