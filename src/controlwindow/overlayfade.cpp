/*
 * Sets the overlay's alpha to zero while the object lives, for example around
 * TurnGridToOrientation. The destructor then sets TransparencyAlpha() back.
 */
#include "controlwindow/overlayfade.h"

#include "app/controlmodule.h"
#include "controlwindow/controlwindow.h"
#include "overlay/myoverlay.h"

namespace CM = ControlModule;

OverlayFade::OverlayFade() {
  CM::AlphaHold = CM::o->Alpha();
  CM::o->SetAlpha(0);
}

OverlayFade::~OverlayFade() { CM::o->SetAlpha(TransparencyAlpha()); }
