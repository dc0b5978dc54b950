#pragma once

// Connects the lower layers' window links to the windows and routines of
// the program; the application object does it when it is made.
void InstallWindowLinks();
