#pragma once
// Hides the overlay while a step moves and resizes it, so that no half-done
// state shows, and brings it back at the transparency the user set: never at
// a saved opacity that another step may have overwritten meanwhile.

class OverlayFade {
 public:
  OverlayFade();
  ~OverlayFade();
  OverlayFade(const OverlayFade&) = delete;
  OverlayFade& operator=(const OverlayFade&) = delete;
};

// The overlay's opacity as the transparency control holds it.
double TransparencyAlpha();
