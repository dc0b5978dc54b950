/*
 * An OverlayFade object hides the overlay while it lives, then restores its opacity from the
 * transparency control when destroyed.
 */
#include "overlay/overlayfade.h"

#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "overlay/myoverlay.h"

namespace CM = ControlModule;

// The control's value is divided by 100, so a value of 80 gives an alpha of 0.8.
double TransparencyAlpha() { return WindowLinks::ControlHolders().CWTransparency.Value() / 100.0; }

OverlayFade::OverlayFade() {
  CM::AlphaHold = CM::o->Alpha();
  CM::o->SetAlpha(0);
}

OverlayFade::~OverlayFade() { CM::o->SetAlpha(TransparencyAlpha()); }
