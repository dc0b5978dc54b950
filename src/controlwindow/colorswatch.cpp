/*
 * Paints the frame colour over the whole widget, then the line colour one pixel in from each edge.
 */
#include "controlwindow/colorswatch.h"

#include "app/controlmodule.h"

#include <QPainter>

void ColorSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgb(0x7F9DB9));
  painter.fillRect(1, 1, width() - 2, height() - 2, QColor::fromRgb(ControlModule::GridColor));
}
