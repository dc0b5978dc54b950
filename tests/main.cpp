#include "app/controlmodule.h"
#include "app/filetypes.h"
#include "orchestration/quorvandedidarozaziz.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Widgets are tested without a display unless one is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  ControlModule::InitGlobals();
  FileTypesData::_Initialize();
  QuorvandeDidaroZaziz app(argc, argv);
  return RUN_ALL_TESTS();
}
