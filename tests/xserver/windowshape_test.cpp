// A window's shapes reach the X server whole, whatever their size: the
// server empties a single request of more rectangles than fit its plain
// request length, without an error.

#include "platform/windowsystem/windowshape.h"
#include "platform/windowsystem/xconnection.h"
#include "xshape.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "support/waiting.h"

#include <memory>
#include <string>

namespace {

// Rows of one-pixel dots two pixels apart, in bands: count rectangles.
std::vector<QRect> Dots(int rows, int perRow, int firstRow = 0) {
  std::vector<QRect> rects;
  for (int y = firstRow; y < firstRow + rows; ++y)
    for (int i = 0; i < perRow; ++i) rects.emplace_back(2 * i + (y & 1), y, 1, 1);
  return rects;
}

QRegion RegionOf(const std::vector<QRect>& rects) {
  QRegion region;
  region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

struct ShapedWindow : ::testing::Test {
  QWidget window{nullptr, Qt::FramelessWindowHint};
  ShapedWindow() {
    window.setGeometry(0, 0, 400, 1200);
    window.show();
  }
};

TEST_F(ShapedWindow, RegionsOfAnySizeReadBackWhole) {
  ASSERT_TRUE(windowshape::Available());
  for (const int rows : {10, 400, 1000}) {
    const std::vector<QRect> dots = Dots(rows, 100);
    SCOPED_TRACE(testing::Message() << dots.size() << " rectangles");
    windowshape::SetInputRegion(window, dots);
    windowshape::SetBoundingShape(window, dots);
    EXPECT_EQ(xshape::Input(window), RegionOf(dots));
    EXPECT_EQ(xshape::Bounding(window), RegionOf(dots));
  }
}

TEST_F(ShapedWindow, LargeGainsAndLossesReadBackWhole) {
  const std::vector<QRect> top = Dots(500, 100);
  const std::vector<QRect> bottom = Dots(500, 100, 500);
  windowshape::SetInputRegion(window, top);
  windowshape::ChangeInputRegion(window, bottom, top);
  EXPECT_EQ(xshape::Input(window), RegionOf(bottom));
  windowshape::ChangeInputRegion(window, top, {});
  EXPECT_EQ(xshape::Input(window), RegionOf(top) + RegionOf(bottom));
}

// A compositing manager takes a screen by owning its selection _NET_WM_CM_Sn
// (n the screen's number), each screen's its own.
class ManagerOfScreen {
 public:
  explicit ManagerOfScreen(int screen) : c_(xcb_connect(nullptr, nullptr)) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    owner_ = xcb_generate_id(c_);
    xcb_create_window(c_, XCB_COPY_FROM_PARENT, owner_, root, -10, -10, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
    xcb_set_selection_owner(c_, owner_, InternedAtom(c_, name.c_str()), XCB_CURRENT_TIME);
    xcb_flush(c_);
  }
  // Its selection goes with it.
  ~ManagerOfScreen() { xcb_disconnect(c_); }
  ManagerOfScreen(const ManagerOfScreen&) = delete;
  ManagerOfScreen& operator=(const ManagerOfScreen&) = delete;

 private:
  xcb_connection_t* c_;
  xcb_window_t owner_;
};

// Run on a display's second screen (run.sh --second-screen): blended by a
// compositing manager or not is what that screen's manager does, whatever
// runs on the first.
TEST(SecondScreen, TheCompositingManagerOfTheProgramsOwnScreenCounts) {
  ASSERT_EQ(XScreenNumberOfProgram(), 1) << "not run on the display's second screen";
  auto own = std::make_unique<ManagerOfScreen>(1);
  ASSERT_TRUE(QTest::qWaitFor([] { return windowshape::CompositingManagerRunning(); }, kWaitLimitMs))
      << "the manager of the program's screen not seen";
  const ManagerOfScreen first(0);
  own.reset();
  EXPECT_TRUE(QTest::qWaitFor([] { return !windowshape::CompositingManagerRunning(); }, kWaitLimitMs))
      << "the first screen's manager taken for the program's";
}

}  // namespace
