#pragma once
// After the screens change (one is plugged in or out, made smaller or
// scaled), every window of the program can be reached. A change of the work
// area alone (a panel or dock reserving a strip, a window manager
// restarting) moves nothing: a window the user placed was within his reach.

// Moves each shown window that a window manager places (the control window,
// the dialogs, message boxes) whose title bar cannot be grabbed on a
// screen's free area (40 pixels of its width) wholly onto one, and the
// overlay, whose place is its own, until its move band can be grabbed on a
// screen: each by the shortest move. Windows within reach stay where they
// are, and no window is built to be placed.
void BringWindowsOntoScreens();

// Runs BringWindowsOntoScreens once the screens have changed: when the
// event loop next turns, once for all the signals of one change.
void KeepWindowsOnScreens();
