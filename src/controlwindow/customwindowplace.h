#pragma once
// Where a dialog opens beside the control window: centred on it, below it
// when the dialog fits above the screen's foot less 100 pixels, else above.

#include "platform/screens/screen.h"

#include <QRect>
#include <QSize>
#include <QWidget>
#include <cstdint>

ScreenPlace CustomWindowPlace(const QRect& controlWindow, const QSize& dialog, std::int64_t screenHeight);

// Places the dialog by that rule beside the control window.
void PlaceBesideControlWindow(QWidget& dialog);
