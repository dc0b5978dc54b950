#include "app/controlmodule.h"
#include "app/filetypes.h"
#include "orchestration/quorvandedidarozaziz.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Widgets are tested without a display unless one is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests, as ctest does to find them, runs none and needs no
  // application, which makes folders of its own (a runtime folder where
  // none is named) outside those ctest gives the tests it runs.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ControlModule::InitGlobals();
  FileTypesData::_Initialize();
  QuorvandeDidaroZaziz app(argc, argv);
  return RUN_ALL_TESTS();
}
