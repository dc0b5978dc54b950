#pragma once
// A borderless top-most window that shows a picture through a mask: pure
// white in the mask is invisible and lets clicks through to the windows
// below; black is opaque; a grey is partly transparent (alpha = 255 - grey).
// Mouse events arrive with positions relative to the overlay's top-left
// corner, where the window stands once it has caught up with it.

#include "platform/pixels/picture.h"
#include "platform/pixels/shownimage.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QWindow;

class OverlayMBS {
 public:
  OverlayMBS(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height,
             bool windowsNoActivate, bool windowsTopMost);
  virtual ~OverlayMBS();
  OverlayMBS(const OverlayMBS&) = delete;
  OverlayMBS& operator=(const OverlayMBS&) = delete;

  // Kept for the window's life; the window has no shadow on any platform we
  // draw on (on X11 it asks the compositing manager for none), stays
  // top-most, and Qt's implicit grab keeps drags coming.
  bool hasShadow = false;
  bool WinIsTopMost = true;
  bool AutoCaptureMouse = true;

  // A new surface is composed whole at the next update, not only where a
  // window of the program moved.
  PicturePtr Pict() const { return pict_; }
  void SetPict(PicturePtr picture) { pict_ = std::move(picture), contentPending_ = true; }
  PicturePtr Mask() const { return mask_; }
  void SetMask(PicturePtr mask) { mask_ = std::move(mask), contentPending_ = true; }

  // Shows the current picture through the current mask: the window is
  // brought up to date when the event loop next turns, once for however many
  // updates came before (the surfaces are read then).
  void Update();
  // Brings the window up to date at once, painted and sent to the screen
  // before this returns: for a capture of the screen that follows.
  void UpdateNow();
  // Update, and makes the window visible.
  void UpdateShow();
  void Show();
  // Closes the window for good.
  void Close();
  bool IsClosed() const { return widget_.isNull(); }

  // The whole window's opacity, 0 to 1. At 0 the window is invisible and
  // lets every click through to the windows below.
  double Alpha() const;
  void SetAlpha(double alpha);

  std::int64_t Left() const;
  std::int64_t Top() const;
  std::int64_t Width() const;
  std::int64_t Height() const;
  void SetLeft(std::int64_t left);
  void SetTop(std::int64_t top);
  void SetWidth(std::int64_t width);
  void SetHeight(std::int64_t height);
  void Move(std::int64_t left, std::int64_t top);
  // Keeps the left and top edges.
  void Resize(std::int64_t width, std::int64_t height);

  // True lets every click through to the windows below; false takes clicks
  // wherever the window shows (unless it is invisible).
  void SetIgnoreMouseClicks(bool ignore);
  bool IgnoreMouseClicks() const { return ignoreMouseClicks_; }

  // The window itself, for tests. It may reach beyond the overlay's width
  // and height, transparent there.
  QWidget* Widget() const { return widget_; }
  // What the window shows, premultiplied ARGB.
  QImage Shown() const { return shown_.Image(); }

  // Mouse events, x and y relative to the overlay's top-left corner.
  virtual bool Event_MouseDown(std::int64_t x, std::int64_t y, std::int64_t modifiers);
  virtual bool Event_MouseUp(std::int64_t x, std::int64_t y, std::int64_t modifiers);
  virtual bool Event_MouseMoved(std::int64_t x, std::int64_t y, std::int64_t modifiers);
  virtual bool Event_MouseDragged(std::int64_t x, std::int64_t y, std::int64_t modifiers);
  virtual void Event_MouseEnter(std::int64_t x, std::int64_t y, std::int64_t modifiers);
  virtual void Event_MouseExit(std::int64_t x, std::int64_t y, std::int64_t modifiers);

 private:
  class Window;

  // What the window's bounding shape is: the shape, the overlay's
  // rectangle, or nothing at all.
  enum class Bounding { Shape, Rectangle, Nothing };

  // Whether the window is an overlay's, this one's or another's.
  static bool IsOverlayWindow(const QWindow& window);
  // Where the program's other windows lie over the overlay, in its pixels.
  std::vector<QRect> UnderProgramWindows() const;
  // Whether clicks pass through the whole window, as when it is invisible.
  bool PassesClicks() const;
  // Asks for ShowUpdate when the event loop next turns, once.
  void ScheduleUpdate();
  // What Update, Move and Resize asked for: the window placed and sized,
  // the surfaces composed and what changed shown.
  void ShowUpdate();
  void PlaceWindow();
  // Where the window shows and takes clicks, after a composition.
  void SetMask();
  void SetInput();
  void SetBounding(bool shapeChanged);
  // Where the window takes clicks: where it shows, or nowhere.
  void SetClickRegion();
  // A point on the screen relative to the overlay's place.
  QPoint FromScreen(QPointF global) const;

  QPointer<QWidget> widget_;
  PicturePtr pict_;
  PicturePtr mask_;
  QPoint place_;  // the overlay's; its window gets there when the loop turns
  QSize size_;    // the overlay's; its window may be larger (see WindowSide)
  std::vector<QRect> hidden_;  // under the program's other windows when last composed
  std::optional<QRegion> painted_;  // by the window's paints, while UpdateNow paints
  ShownImage shown_;
  std::optional<Bounding> bounding_;  // none set yet
  QSize boundingSize_;  // the rectangle's, while the bounding shape is one
  bool updateQueued_ = false;
  bool contentPending_ = false;  // the surfaces changed since they were last shown
  bool boundingDue_ = false;     // the last composition's bounding shape waits for the paint
  bool inputIsShape_ = false;    // the X input region is the shape last composed
  double alpha_ = 1.0;
  bool ignoreMouseClicks_ = false;
};
