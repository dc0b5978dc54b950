#pragma once
// The signals by which a session or a terminal asks the program to end: TERM
// (a logout), HUP (its terminal gone) and INT (Ctrl-C). Their default action
// ends the program on the spot, past every destructor, so that what it
// made for itself (the folder of Qt's dialog state) would stay behind.
// Taken here, they end the event loop instead, and the program goes the way
// a close takes. A signal ignored when the program started (nohup, or a
// script's background command's INT) stays ignored.

#include <QCoreApplication>

namespace endingsignals {

// Takes the signals from now on; one that comes before the event loop runs
// ends it as soon as it starts.
void Take();

// Runs the application's event loop until it quits, or until one of the
// signals taken comes: every event loop then ends, the modal dialogs' too,
// and this returns 128 plus the signal's number, the status a shell gives
// a program a signal ended. Signals that come after the first change
// nothing: the program is ending.
int Exec(QCoreApplication& app);

}  // namespace endingsignals
