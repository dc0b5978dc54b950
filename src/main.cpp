#include "app/controlmodule.h"
#include "app/filetypes.h"
#include "orchestration/endingsignals.h"
#include "orchestration/picturesatstart.h"
#include "orchestration/quorvandedidarozaziz.h"
#include "controlwindow/controlwindow.h"
#include "platform/windowsystem/displayatstart.h"

#include <memory>

int main(int argc, char** argv) {
  auto display = std::make_unique<DisplayAtStart>(argc, argv);
  if (!display->Answers()) return 1;
  // Before the application makes anything of its own.
  endingsignals::Take();
  ControlModule::InitGlobals();
  FileTypesData::_Initialize();
  QuorvandeDidaroZaziz app(argc, argv);
  endingsignals::EndLoops(app);
  // Qt holds a connection of its own now.
  display.reset();
  if (!PicturesAtStartAreThere()) return 1;
  app.Event_Open();
  ControlWindow::Instance();
  return endingsignals::Exec(app);
}
