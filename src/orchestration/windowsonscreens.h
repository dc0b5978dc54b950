#pragma once
// After the screens change (one is plugged in or out, made smaller, scaled
// or made the primary one), every window of the program can be reached.

// Moves each shown window that a window manager places (the control window,
// the dialogs, message boxes) that does not lie wholly within a screen's
// free area onto one, and the overlay, whose place is its own, until its
// move band can be grabbed on a screen: each as little as needed. Windows
// within reach stay where they are, and no window is built to be placed.
void BringWindowsOntoScreens();

// Runs BringWindowsOntoScreens once the screens have changed: when the
// event loop next turns, once for all the signals of one change.
void KeepWindowsOnScreens();
