#pragma once
// The program's settings folder in the user's application-data folder, and
// the removal of the settings files kept there.

#include <QString>

// The settings folder's path; empty when the desktop names no
// application-data folder.
QString SettingsFolder();

// Removes the default and the last-settings file from the settings folder,
// each entry itself: a link goes, what it points to stays. False after a
// message when one could not be removed.
bool DeleteDefaultSettingsFiles();
