#pragma once
// The program's pictures checked at start: without them it would show a
// control window of blank buttons, no banner and no icon of its own, and
// say nothing (its executable copied alone into a folder, say).

// Whether every picture of the program loads. Where some do not, it says
// which and the folder it looked in, on standard error and in a message
// box, since a program started from a desktop's menu has no terminal; the
// program then ends.
bool PicturesAtStartAreThere();
