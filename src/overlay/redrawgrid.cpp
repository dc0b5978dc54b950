#include "app/controlmodule.h"
#include "overlay/labelformat.h"
#include "overlay/myoverlay.h"
#include "platform/widgets/keyboard.h"
#include "platform/numbers/numbers.h"

#include <algorithm>

namespace CM = ControlModule;
using numbers::Round;

using overlaylabels::Fmt;

void MyOverlay::RedrawGrid() {
  if (!pg || !mg) return;
  const Integer o = CM::GridXYOrigin;
  const Integer w = CM::GridWidth;
  const Integer h = CM::GridHeight;
  const double r = CM::Varid;
  const double ds = CM::DataScaling;

  const Integer a = Round(w / (r * r));
  const Integer b = Round(w / r);
  const Integer c = Round(w * 0.5);
  const Integer d = Round(h / (r * r));
  const Integer e = Round(h / r);
  const Integer f = Round(h * 0.5);

  SetGuidePens();

  if (CM::DataXYPoints && CM::Border > 27) {
    SetTextSizeBoth(10);
    CM::GridPointY = Fmt(h * ds);
    CM::GridPointWidth = LabelWidth(CM::GridPointY);
    DrawStringBoth(CM::GridPointY, std::max<Integer>(2, o - CM::GridPointWidth - 3), y2 + 4);
    CM::GridPointX = Fmt(w * ds);
    CM::GridPointWidth = LabelWidth(CM::GridPointX);
    DrawStringBoth(CM::GridPointX, std::max<Integer>(2, x2) - CM::GridPointWidth / 2.0, o - 2);
  }

  // A vertical line's label ends at the line, just above the grid.
  auto verticalLabel = [&](Integer x, Integer distance) {
    const QString s = Fmt(distance * ds);
    CM::GridPointWidth = LabelWidth(s);
    DrawStringBoth(s, x - CM::GridPointWidth, o - 2);
  };
  // A horizontal line's label ends 3 pixels left of the grid, on the line.
  auto horizontalLabel = [&](Integer y, Integer distance, Integer& width) {
    CM::GridPointY = Fmt(distance * ds);
    width = LabelWidth(CM::GridPointY);
    DrawStringBoth(CM::GridPointY, std::max<Integer>(2, o - width - 3), y);
  };
  auto vertical = [&](Integer distance) {
    const Integer x = o - 1 + distance;
    DrawLineBoth(x, o - 1, x, o - 1 + h);
    return x;
  };
  auto horizontal = [&](Integer distance) {
    const Integer y = o - 1 + distance;
    DrawLineBoth(o - 1, y, o - 1 + w, y);
    return y;
  };

  if (CM::GridCustomCenter == 0) {
    if (CM::GridCustomRight > 0) {
      const Integer x = vertical(b);
      if (CM::DataXYPoints) {
        SetTextSizeBoth(10);
        verticalLabel(x, b);
      }
    }
    if (CM::GridCustomLeft > 0) {
      const Integer x = vertical(a);
      if (CM::DataXYPoints) {
        SetTextSizeBoth(10);
        verticalLabel(x, a);
      }
    }
    if (CM::GridCustomBottom > 0) {
      const Integer y = horizontal(e);
      if (CM::DataXYPoints) {
        SetTextSizeBoth(10);
        horizontalLabel(y, e, CM::GridPointWidthB);
      }
    }
    if (CM::GridCustomTop > 0) {
      const Integer y = horizontal(d);
      if (CM::DataXYPoints) {
        SetTextSizeBoth(10);
        horizontalLabel(y, d, CM::GridPointWidthT);
      }
    }
  } else if (CM::GridCustomCenter == 1) {
    const bool showVertical = CM::GridCustomLeft == 1 || CM::GridCustomRight == 1;
    const bool showHorizontal = CM::GridCustomTop == 1 || CM::GridCustomBottom == 1;
    const Integer x = o - 1 + c;
    const Integer y = o - 1 + f;
    if (showVertical) vertical(c);
    if (showHorizontal) horizontal(f);
    if (CM::DataXYPoints) {
      SetTextSizeBoth(10);
      if (showVertical) verticalLabel(x, c);
      if (showHorizontal) horizontalLabel(y, f, CM::GridPointWidthB);
    }
  }

  // While the user resizes the overlay with the mouse and holds Control, the
  // overlay goes back on the centre recorded last. Only then: Control is
  // also the Command key of every shortcut, and a shortcut, a menu command
  // or a button must never move the overlay.
  if (resizingByMouse_ && keyboard::ControlKeyDown()) {
    SetLeft(numbers::Trunc(CM::GridCenterX - Width() / 2.0));
    SetTop(numbers::Trunc(CM::GridCenterY - Height() / 2.0));
  }
}
