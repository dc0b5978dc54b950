#pragma once
// The selection dialogs' check boxes mirror flags of ControlModule: ticked
// when the flag is 1. When the user ticks or clears one, its flag becomes 1
// or 0 and the overlay is redrawn to show it.

#include "app/controlmodule.h"

class QCheckBox;

struct FlagBox {
  ControlModule::Integer* flag;
  QCheckBox* box;
};

void FlagFromBox(const QCheckBox* box, ControlModule::Integer& flag);
