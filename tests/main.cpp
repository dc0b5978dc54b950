#include "app/controlmodule.h"
#include "app/filetypes.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
  // Widgets are tested without a display unless one is asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  ControlModule::InitGlobals();
  FileTypesData::_Initialize();
  return RUN_ALL_TESTS();
}
