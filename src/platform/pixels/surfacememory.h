#pragma once
// The memory of large drawing surfaces. Every resize step of the overlay
// makes a new picture and mask; taking their memory from the system anew
// each time would fault it in page by page, which costs more than drawing
// every guide. The memory of the surfaces just released is reused instead
// when it fits, and never kept when it holds more than twice what the last
// surface of its kind needed, rounded up to whole 2 MB pages, so the memory
// follows the overlay's size.

#include <QImage>

// A w x h image of the given format (RGB32, Indexed8 or Grayscale8), its pixels
// uninitialised; a null image when the memory cannot be had.
QImage SurfaceImage(int w, int h, QImage::Format format);
