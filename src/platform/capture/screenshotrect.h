#pragma once
// A picture of part of the screen as it shows now, top-most windows included.

#include <QDBusConnection>
#include <QImage>
#include <QString>
#include <chrono>
#include <cstdint>

struct Screenshot {
  QImage picture;   // null when there is none
  QString failure;  // then why, a clause for a message
};

// The rectangle (left, top, width, height) in device pixels of the main
// screen, RGB32. A part of the rectangle off the screen is black. No picture
// when the screen cannot be read, the rectangle has no size or lies wholly
// off the screen, or the picture cannot be allocated.
//
// On X11 the screen is read directly, one device pixel per picture pixel. In
// a Wayland session (the X server is XWayland) other programs' windows read
// black that way, so the desktop's screenshot portal is asked for the whole
// desktop instead; its picture may be denser than the device pixels the
// program sees through XWayland, and the rectangle is scaled to it, so the
// picture has as many pixels as the portal's.
Screenshot ScreenshotRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);

// Tests stand a picture in for the whole screen (in device pixels) until
// UseLiveScreen; a null image stands for a screen that cannot be read.
void SetScreenForTesting(const QImage& screen);
// Tests have the capture ask a portal on this bus, as in a Wayland session,
// with a shorter wait, until UseLiveScreen.
void SetPortalForTesting(const QDBusConnection& bus, std::chrono::milliseconds timeout);
void UseLiveScreen();
