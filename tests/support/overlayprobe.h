#pragma once
// What the guide overlay shows, read back: whether a full redraw ran since a
// mark was set, and the two surfaces as they stand.

#include "app/controlmodule.h"
#include "overlay/myoverlay.h"

#include <QImage>

namespace overlayprobe {

// A colour no redraw paints, set on a pixel that every full redraw paints over.
inline constexpr Color kStale = 0x123456;

inline void MarkStale() {
  Graphics& g = ControlModule::o->Pict()->Surface();
  const Color colour = g.ForeColor;
  g.ForeColor = kStale;
  g.FillRect(5, 5, 1, 1);
  g.ForeColor = colour;
}

inline bool RedrawnSinceMark() { return ControlModule::o->Pict()->Pixel(5, 5) != kStale; }

struct Surfaces {
  QImage picture;
  QImage mask;
  bool operator==(const Surfaces&) const = default;
};

inline Surfaces Current() { return {ControlModule::o->Pict()->Image().copy(), ControlModule::o->Mask()->Image().copy()}; }

}  // namespace overlayprobe
