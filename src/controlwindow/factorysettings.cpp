/*
 * Holds the factory grid values and the factory texts of the hidden controls; writing those texts
 * runs the controls' change handlers.
 */
#include "app/controlmodule.h"
#include "app/factorygridsettings.h"
#include "controlwindow/controlwindow.h"

namespace CM = ControlModule;
namespace Factory = FactoryGridSettings;

// Only assigns the shared values; nothing is redrawn here.
void ControlWindow::ApplyFactoryGrid() {
  CM::Aspect = Factory::Aspect;
  CM::Border = Factory::Border;
  CM::Brush = Factory::Brush;
  CM::GridColor = Factory::GridColor;
  CM::GridWidth = Factory::GridWidth;
  CM::GridHeight = Factory::GridHeight;
  CM::GridXYOrigin = Factory::GridXYOrigin;
}

// Each write runs its control's handler, so the aspect, border, orientation and transparency are
// applied in that order.
void ControlWindow::WriteFactoryControls() {
  CWAspect.SetText(QString::fromLatin1(Factory::AspectText));
  CWBorder.SetText(QString::fromLatin1(Factory::BorderText));
  CWOrientation.SetText(QString::fromLatin1(Factory::OrientationText));
  CWTransparency.SetValue(Factory::Transparency);
}
