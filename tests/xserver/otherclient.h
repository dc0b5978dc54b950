#pragma once
// Another client of the tests' X server, on a connection of its own: it
// stands for other programs. Each call returns once the server has done it.

#include <QRect>
#include <QRegion>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

class OtherClient {
 public:
  OtherClient();
  virtual ~OtherClient();
  OtherClient(const OtherClient&) = delete;
  OtherClient& operator=(const OtherClient&) = delete;

  // A window that bypasses any window manager, mapped; r is its own area,
  // a border lies around it.
  xcb_window_t Window(QRect r, xcb_window_class_t kind = XCB_WINDOW_CLASS_INPUT_OUTPUT, int border = 0);
  // A window with an alpha channel, in parent (the root by default), mapped.
  xcb_window_t AlphaWindow(QRect r, xcb_window_t parent = XCB_NONE);
  void Move(xcb_window_t id, int x, int y);
  void Resize(xcb_window_t id, int width, int height);
  void Raise(xcb_window_t id) { Stack(id, XCB_STACK_MODE_ABOVE); }
  void Lower(xcb_window_t id) { Stack(id, XCB_STACK_MODE_BELOW); }
  void Unmap(xcb_window_t id);
  void Map(xcb_window_t id);
  void Destroy(xcb_window_t id);
  xcb_window_t Root() const { return root_; }
  // Whether `upper` is stacked above `lower`, both children of the root.
  bool Above(xcb_window_t upper, xcb_window_t lower);
  // Whether the window is on top of every other child of the root.
  bool OnTop(xcb_window_t id);
  void Reparent(xcb_window_t id, xcb_window_t parent, int x, int y);
  // Sets a shape, in the window's own pixels.
  void SetShape(xcb_window_t id, xcb_shape_kind_t kind, const QRegion& shape);
  void Unshape(xcb_window_t id, xcb_shape_kind_t kind);
  // The shadow a client-side decorated window names: left, right, top, bottom.
  void SetShadow(xcb_window_t id, std::initializer_list<std::uint32_t> margins) {
    SetMargins(id, "_GTK_FRAME_EXTENTS", margins);
  }
  // Takes the screen as a compositing manager does, for as long as the
  // window given back lives.
  xcb_window_t Composite();
  // Holds the server still for this client alone, as window managers do
  // while they frame a window.
  void Grab();
  void Ungrab();
  // The screen-sized window the X server makes for a compositing manager
  // to draw the screen in, as picom asks for it when it starts.
  xcb_window_t CompositeOverlay();
  void ReleaseCompositeOverlay();
  // Made-up reports, sent to whoever hears of the root's children as any
  // client may send them: that the window was destroyed, or unmapped.
  void MakeUpDestroyed(xcb_window_t id);
  void MakeUpUnmapped(xcb_window_t id);

 protected:
  void SetMargins(xcb_window_t id, const char* property, std::initializer_list<std::uint32_t> margins);
  // The root's children, bottom first.
  std::vector<xcb_window_t> Children();
  void SetCardinals(xcb_window_t id, xcb_atom_t property, xcb_atom_t type, std::initializer_list<std::uint32_t> values);
  xcb_atom_t Atom(const char* name);
  // Returns once the server has done what was asked so far.
  xcb_window_t Done(xcb_window_t id);

 private:
  void Stack(xcb_window_t id, std::uint32_t mode);
  template <typename Report>
  void MakeUp(std::uint8_t type, xcb_window_t id);
  xcb_visualid_t ArgbVisual() const;

  xcb_connection_t* c_;
  const xcb_screen_t* screen_;
  xcb_window_t root_;
};
