#include "platform/screens/screenplacement.h"

#include <QRegion>
#include <algorithm>
#include <optional>

namespace screenplacement {

namespace {

// Where a span (start, length) along one direction goes, nearest to its
// start, to lie on a screen's span as `need` asks.
using Fit = int (*)(int start, int length, int screenStart, int screenLength, int need);

// Wholly on it; a span longer than the screen's starts where the screen does.
int FitWhole(int start, int length, int screenStart, int screenLength, int) {
  return std::max(std::min(start, screenStart + screenLength - length), screenStart);
}

// Overlapping it by need, or by the whole of the shorter of the two.
int FitOverlap(int start, int length, int screenStart, int screenLength, int need) {
  need = std::min({need, length, screenLength});
  return std::clamp(start, screenStart + need - length, screenStart + screenLength - need);
}

QPoint ShortestShift(const QRect& rect, QSize need, const std::vector<QRect>& screens, Fit fit) {
  std::optional<QPoint> shortest;
  for (const QRect& screen : screens) {
    if (screen.isEmpty()) continue;
    const QPoint shift(fit(rect.x(), rect.width(), screen.x(), screen.width(), need.width()) - rect.x(),
                       fit(rect.y(), rect.height(), screen.y(), screen.height(), need.height()) - rect.y());
    if (!shortest || shift.manhattanLength() < shortest->manhattanLength()) shortest = shift;
  }
  return shortest.value_or(QPoint());
}

}  // namespace

QPoint WhollyOnScreen(const QRect& frame, const std::vector<QRect>& screens) {
  QRegion desktop;
  for (const QRect& screen : screens) desktop += screen;
  if ((QRegion(frame) - desktop).isEmpty()) return {};
  return ShortestShift(frame, frame.size(), screens, FitWhole);
}

QPoint PartlyOnScreen(const QRect& part, QSize least, const std::vector<QRect>& screens) {
  return ShortestShift(part, least, screens, FitOverlap);
}

}  // namespace screenplacement
