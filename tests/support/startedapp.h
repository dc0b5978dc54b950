#pragma once
// The program as start-up leaves it: banner, guide overlay, control window
// opened with its dialogs built and hidden. Every window goes at the end.

#include "app/controlmodule.h"

#include <gtest/gtest.h>

class StartedApp : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};
