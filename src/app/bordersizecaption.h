#pragma once

#include <QString>

namespace ControlModule {

// "Border size:  W x H = area", the overlay's size in project units.
QString BorderSizeCaption();

}  // namespace ControlModule
