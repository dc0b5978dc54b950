#include "app/controlmodule.h"
#include "app/windowlinks.h"
#include "overlay/myoverlay.h"
#include "platform/screens/largestside.h"
#include "platform/numbers/numbers.h"

#include <algorithm>
#include <cmath>

namespace CM = ControlModule;

void MyOverlay::ResizeGrid(Integer dw, Integer dh) {
  // Any border a file or a field may hold stays far inside int64 here.
  const Integer border = std::clamp<Integer>(CM::Border, -(Integer{1} << 40), Integer{1} << 40);
  // Sides are kept well inside int64 before anything is added to them.
  const Integer w = OverlaySide(std::clamp<Integer>(dw, -2 * kLargestSide, 2 * kLargestSide) + Width());
  Integer h;
  if (CM::Aspect == 0) {
    h = std::clamp<Integer>(dh, -2 * kLargestSide, 2 * kLargestSide) + Height();
  } else {
    // The tied height follows the grid width held before this resize. It is
    // a pixel at least, so that no aspect makes the grid vanish or turn
    // inside out: a negative or tiny one may be typed or read from a file.
    const Integer gridHeight = numbers::Round(CM::GridWidth * std::pow(CM::Aspect, 1 - 2 * CM::Orientation));
    h = std::clamp<Integer>(gridHeight, 1, 4 * kLargestSide) + 2 * border;
  }
  h = OverlaySide(h);

  // Both surfaces or neither: a failed allocation leaves the previous state.
  // The redraw below paints every pixel of both.
  PicturePtr picture = Picture::Make(w, h, Picture::Start::Unpainted);
  PicturePtr mask = picture ? Picture::MakeMask(w, h, Picture::Start::Unpainted) : nullptr;
  if (!picture || !mask) return;
  CM::p = picture;
  CM::m = mask;
  SetPict(CM::p);
  SetMask(CM::m);
  Resize(w, h);

  CM::OverlayWidth = w;
  CM::OverlayHeight = h;
  CM::GridWidth = w - 2 * border;
  CM::GridHeight = h - 2 * border;
  WindowLinks::RefreshSizeFigures();
  Redraw();
}

void MyOverlay::BorderSize(Integer n) {
  WindowLinks::ControlHolders().CWBorder.SetText(numbers::Format(n, QStringLiteral("####")));
  ResizeGrid(0, 0);
  RedrawGrid();
}

MyOverlay::Integer MyOverlay::BoundedBorder(Integer width) const {
  const Integer old = CM::Border;
  const Integer shorter = std::min(Width(), Height());
  const Integer longer = std::max(Width(), Height());
  // Whole steps only, so that no side passes a bound by a pixel; an overlay
  // left larger than the bound by a smaller desktop may still narrow.
  const Integer narrowest = old - (shorter - 1) / 2;
  const Integer widest = old + std::max<Integer>(LargestSide() - longer, 0) / 2;
  return std::clamp(width, narrowest, widest);
}

void MyOverlay::GridCenter() {
  const Integer left = Left();
  const Integer width = Width();
  CM::GridCenterX = numbers::Trunc(left + width / 2.0);
  const Integer top = Top();
  const Integer height = Height();
  CM::GridCenterY = numbers::Trunc(top + height / 2.0);
}
