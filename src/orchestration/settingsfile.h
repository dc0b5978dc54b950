#pragma once

namespace ControlModule {

// The writer and the reader of the settings file FileActive names: a failure
// shows a message naming the file and changes nothing; the writer tells
// whether the file was written.
bool SaveSubSharedCode();
void OpenSubSharedCode();

}  // namespace ControlModule
