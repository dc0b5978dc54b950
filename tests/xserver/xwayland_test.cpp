// A plain X server is no Wayland session, whatever the environment says (it
// may have been started from a Wayland session's terminal).

#include "platform/windowsystem/xwayland.h"
#include "support/scopedenvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(PlainXServer, IsNoWaylandSession) {
  const ScopedEnvironment wayland{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_SESSION_TYPE", "wayland"}};
  EXPECT_FALSE(xwayland::WaylandSession());
}

}  // namespace
