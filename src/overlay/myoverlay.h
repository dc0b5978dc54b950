#pragma once
// The transparent guide window. It owns the drawing surfaces of its picture
// and mask and draws every guide into both: the line colour on the picture,
// black on the mask. Drawing reads ControlModule and touches no other window.

#include "platform/overlaywindow/overlaymbs.h"
#include "platform/pixels/picture.h"

#include <QRect>
#include <cstdint>

struct HitFrame;
enum class OverlayHitZone;

class MyOverlay : public OverlayMBS {
 public:
  using Integer = std::int64_t;
  using OverlayMBS::OverlayMBS;

  Color GridColor = 0x000000;
  Integer LastX = 0;
  Integer LastY = 0;
  Integer x1 = 0;  // the grid rectangle of the last full redraw
  Integer x2 = 0;
  Integer y1 = 0;
  Integer y2 = 0;
  Integer Brush = 1;
  Graphics* mg = nullptr;
  Graphics* pg = nullptr;
  Integer Handle = 8;
  Integer HandleTop = 25;
  Integer HandleSide = 12;
  Integer HandleBorder = 10;
  Integer mx = 0;
  Integer my = 0;

  // Paints picture and mask anew from the settings and shows them.
  void Redraw();
  // A new line colour, shown at once.
  void SetGridColor(Color c);
  // The grid lines and their labels, drawn over the current picture.
  void RedrawGrid();

  void RedrawClear();
  void RedrawAppBorder();
  void RedrawGridBorder();
  void RedrawGridExtras();
  void RedrawDiagonals();
  void RedrawSpirals();
  // One quarter-ellipse arc of a spiral: sweep and start angle in quarter
  // turns, the golden-ratio powers that divide the grid's height and width
  // into its radii, and its centre.
  void SpiralDraw(double sweepQuarters, double startQuarters, double heightPower, double widthPower, double cx,
                  double cy);
  void RedrawSpiralLines();
  void SpiralLinesDraw(double x1, double y1, double x2, double y2);
  void SpiralFocalDraw();

  // Changes the overlay's size by a delta, its top-left corner kept.
  void ResizeGrid(Integer dw, Integer dh);
  // Applies a new border width through the control window's border field.
  void BorderSize(Integer n);
  // The border width nearest to this one that the overlay can take around
  // its present grid: each side changes by twice the change of the border
  // and stays within 1 and LargestSide().
  Integer BoundedBorder(Integer width) const;
  // Records where the overlay's centre lies on the screen.
  void GridCenter();
  // The band along the top by which the overlay is dragged, in overlay-local
  // pixels; empty when the overlay is too small for one.
  QRect MoveBand() const;

  // The mouse: a press or hover finds the zone under it (kept in
  // ControlModule::BorderSelect) and shows its cursor; a drag moves or
  // resizes the overlay by that zone; a press and a release bring the
  // control window forward.
  bool Event_MouseDown(Integer x, Integer y, Integer modifiers) override;
  bool Event_MouseUp(Integer x, Integer y, Integer modifiers) override;
  bool Event_MouseMoved(Integer x, Integer y, Integer modifiers) override;
  bool Event_MouseDragged(Integer x, Integer y, Integer modifiers) override;
  void Event_MouseEnter(Integer x, Integer y, Integer modifiers) override;
  void Event_MouseExit(Integer x, Integer y, Integer modifiers) override;
  // The hit tests at (mx, my): of a press, and of a hover.
  void MouseDownCocoa();
  void MouseMovedCocoa();

  // The screen area under the overlay, guides included, saved through a save
  // dialog, copied to the clipboard, or printed. Each reports a failure in a
  // message box and reports nothing to its caller.
  void ImageSave();
  void ImageCopy();
  void ImagePrint();
  // The capture rectangle in device pixels into ControlModule's ImageX, ImageY,
  // ImageW and ImageH.
  void ImageScrape();
  // The same rectangle unscaled, in screen pixels.
  void ImageScrape1();

 private:
  // Sets the colours of both surfaces: the picture's and the mask's.
  void SetPens(Color picture, Color mask);
  // The line colour on the picture, black on the mask, pen Brush on both.
  void SetGuidePens();
  // Draws a line on the picture and then on the mask.
  void DrawLineBoth(Integer x1, Integer y1, Integer x2, Integer y2);
  // Fills a rectangle on the picture and then on the mask.
  void FillBoth(Integer x, Integer y, Integer w, Integer h);
  void SetTextSizeBoth(double size);
  void DrawStringBoth(const QString& text, double x, double y);
  // Width of a label as measured on the picture, truncated.
  Integer LabelWidth(const QString& text) const;
  // The measures the hit tests read, taken afresh.
  HitFrame CurrentHitFrame() const;
  // Locked, the overlay lets clicks through to the windows below and the
  // event goes no further; unlocked, it takes them. Returns the lock.
  bool LockGate();
  void SetClickThrough(bool through);
  // Keeps where the press or hover at (mx, my) lies on the screen as LastX,
  // LastY.
  void KeepEventPosition();
  // Moves or resizes the overlay by a drag of (dx, dy) on the zone.
  void DragZone(OverlayHitZone zone, Integer dx, Integer dy);
  // Redraws the grid and captures the screen area under the overlay where it
  // is at that moment; a null image after a message that ends with the
  // outcome when the capture fails.
  QImage ImageCapture(const QString& outcome);

  // Set only while a drag step of the mouse moves or resizes the overlay.
  bool resizingByMouse_ = false;
};
