#pragma once
// The display the program starts on, chosen and tried before Qt starts: Qt
// ends a program whose display does not answer with an abort and advice to
// reinstall it.

struct xcb_connection_t;

// Chooses X11 on a Wayland desktop that offers it (XWayland) and tries the
// display Qt is to open: the one given on the command line (-display), else
// DISPLAY; or, with neither and no platform asked for, the Wayland
// compositor WAYLAND_DISPLAY names. Where none answers, or its X server has
// not the screen named, it says so on standard error, with how to start one
// and then the program by the name it was started by (argv[0]).
//
// The X connection it tried with stays open while it lives, until Qt has
// its own: an X server resets when its last client leaves, and closes the
// connections that come meanwhile.
class DisplayAtStart {
 public:
  DisplayAtStart(int argc, char** argv);
  ~DisplayAtStart();
  DisplayAtStart(const DisplayAtStart&) = delete;
  DisplayAtStart& operator=(const DisplayAtStart&) = delete;

  // Whether the program can start on it.
  bool Answers() const { return answers_; }

 private:
  bool answers_ = true;
  xcb_connection_t* held_ = nullptr;
};
