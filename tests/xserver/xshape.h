#pragma once
// What the X server holds as a window's shapes, read back.

#include <QRegion>
#include <QWidget>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "platform/windowsystem/xconnection.h"

#include <cstdlib>
#include <ostream>
#include <vector>

// A failed comparison names the sizes, not a hundred thousand rectangles.
inline void PrintTo(const QRegion& region, std::ostream* os) {
  const QRect box = region.boundingRect();
  *os << region.rectCount() << " rectangles within " << box.width() << "x" << box.height() << "+" << box.x() << "+"
      << box.y();
}

namespace xshape {

// The window's bounding shape or input region as the server has it.
inline QRegion Read(const QWidget& window, xcb_shape_kind_t kind) {
  xcb_connection_t* c = XConnection();
  auto* reply = xcb_shape_get_rectangles_reply(
      c, xcb_shape_get_rectangles(c, static_cast<xcb_window_t>(window.winId()), kind), nullptr);
  std::vector<QRect> rects;
  if (reply) {
    const xcb_rectangle_t* r = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i)
      rects.emplace_back(r[i].x, r[i].y, r[i].width, r[i].height);
  }
  std::free(reply);
  // The server keeps a region in bands, as setRects takes it.
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

inline QRegion Input(const QWidget& window) { return Read(window, XCB_SHAPE_SK_INPUT); }
inline QRegion Bounding(const QWidget& window) { return Read(window, XCB_SHAPE_SK_BOUNDING); }

}  // namespace xshape
