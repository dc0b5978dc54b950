#pragma once
// The signals by which a session or a terminal asks the program to end: TERM
// (a logout), HUP (its terminal gone), INT (Ctrl-C) and QUIT (Ctrl-\).
// Their default action ends the program on the spot, past every
// destructor, so that what it made for itself (the folder of Qt's dialog
// state) would stay behind. Taken here, they end the event loop instead, and
// the program goes the way a close takes; once everything of its own is
// gone, it ends by the same signal, at its default action, so that whoever
// started it sees how it ended (a shell running a script stops at Ctrl-C,
// and QUIT leaves a core where the system keeps them). A signal ignored
// when the program started (nohup, or a script's background command's INT)
// stays ignored.

#include <QCoreApplication>

namespace endingsignals {

// Takes the signals from now on, before anything of the program's own is
// made: the signal that ends it is sent again only after every object of
// static storage made from now on is gone, at exit().
void Take();

// From now on, one of the signals taken ends every event loop that runs,
// a modal dialog's too, and those that run after it at once.
void EndLoops(QCoreApplication& app);

// Runs the application's event loop until it quits, or until one of the
// signals taken comes: this then returns 128 plus the signal's number, the
// status a shell gives a program a signal ended. Signals that come after
// the first change nothing: the program is ending.
int Exec(QCoreApplication& app);

}  // namespace endingsignals
