#pragma once
// The application object and the start-up that brings the banner and the
// guide overlay up before the control window is built.

#include "platform/screens/screen.h"

#include <QApplication>
#include <cstdint>

// Centred horizontally, its top 170 pixels below where it would be centred.
ScreenPlace BannerPlace(std::int64_t screenWidth, std::int64_t screenHeight, std::int64_t bannerWidth,
                        std::int64_t bannerHeight);
// Centred horizontally, its top 192 pixels above where it would be centred.
ScreenPlace StartOverlayPlace(std::int64_t screenWidth, std::int64_t screenHeight);

class QuorvandeDidaroZaziz : public QApplication {
 public:
  // Also ignores SIGXFSZ for the whole run, before any file is written,
  // keeps the windows within reach whenever the screens change, and keeps
  // what Qt's dialogs remember to this run.
  QuorvandeDidaroZaziz(int& argc, char** argv);

  // Brings up the banner, the guide overlay and the hidden border dialog.
  void Event_Open();
  void Event_Close() {}
};

// The registered application object.
QuorvandeDidaroZaziz* App();
