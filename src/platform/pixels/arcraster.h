#pragma once
// Aliased rasterisation of elliptic arcs: the pixels of a one-pixel curve,
// exact and the same on every machine, so that guides built from several arcs
// join where their ends meet and tests can name the pixels they expect.

#include <QPoint>
#include <vector>

// The pixels of the arc of the ellipse centred at (cx, cy) with radii rx, ry,
// from the angle start through the angle sweep (radians, measured from the
// positive x axis toward the positive y axis, which points down). The points
// of the arc are (cx + rx cos t, cy + ry sin t); a negative radius mirrors the
// arc. Integer coordinates name pixels, as for lines: each point of the curve
// lights the pixel nearest to it. The list runs from the start of the arc to
// its end, both end pixels included, each pixel 8-adjacent to the next and
// without the corner pixels that would thicken a diagonal run.
// An arc with a non-finite input, or one reaching beyond any surface's
// range, gives no pixels.
std::vector<QPoint> ArcPixels(double cx, double cy, double rx, double ry, double start, double sweep);

// The six inputs of one arc.
struct ArcInputs {
  double cx, cy, rx, ry, start, sweep;
};

// The arcs a drawing is about to ask ArcPixels for on this thread: those
// not worked out yet are worked out on every core at once (a resize step
// gives every arc of every spiral a new size).
void PrepareArcPixels(const std::vector<ArcInputs>& arcs);
