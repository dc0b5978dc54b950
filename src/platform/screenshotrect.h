#pragma once
// A picture of part of the screen as it shows now, top-most windows included.

#include <QImage>
#include <cstdint>

// The rectangle (left, top, width, height) in device pixels of the main
// screen, RGB32 at one device pixel per picture pixel. A part of the
// rectangle off the screen is black. Gives a null image when the screen
// cannot be read, the rectangle has no size or lies wholly off the screen,
// or the picture cannot be allocated.
QImage ScreenshotRect(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height);

// Tests stand a picture in for the whole screen (in device pixels) until
// UseLiveScreen; a null image stands for a screen that cannot be read.
void SetScreenForTesting(const QImage& screen);
void UseLiveScreen();
