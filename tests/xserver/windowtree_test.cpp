// The tree of windows the view keeps, fed made-up reports and answers as
// the X server would send them.

#include "platform/windowsystem/serverview/windowtree.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using windowstack::Mark;
using windowstack::WindowTree;

constexpr xcb_window_t kRoot = 1;

struct Tree : ::testing::Test {
  WindowTree tree{kRoot};

  // Answers what the tree asks of the windows it looks into: what each
  // holds, as `holds` says, mapped and unmarked.
  void Answer(const std::vector<std::pair<xcb_window_t, std::vector<xcb_window_t>>>& holds) {
    for (bool asked = true; asked;) {
      asked = false;
      for (const WindowTree::LookInto& into : LookIntos()) {
        asked = true;
        std::vector<xcb_window_t> children;
        for (const auto& [window, held] : holds)
          if (window == into.life.window) children = held;
        tree.TakeMapped(into.life, true);
        tree.TakeMark(into.life, Mark::None);
        tree.TakeChildren(into.life, children.data(), static_cast<int>(children.size()));
      }
    }
  }
  std::vector<WindowTree::LookInto> LookIntos() {
    std::vector<WindowTree::LookInto> due;
    tree.TakeLookIntos([&due](const WindowTree::LookInto& into) { due.push_back(into); });
    return due;
  }
  void MarkNormal(xcb_window_t window) { tree.TakeMark(*tree.LifeOf(window), Mark::Normal); }
  std::vector<WindowTree::Change> Changes() {
    std::vector<WindowTree::Change> changes;
    while (const auto change = tree.NextChange()) changes.push_back(*change);
    return changes;
  }
  int ClientChanges() {
    int count = 0;
    for (const WindowTree::Change& change : Changes()) count += change.kind == WindowTree::Change::Kind::Client;
    return count;
  }
};

// fluxbox keeps the tabs of a frame in it and maps only the one shown: that
// one is the frame's client, as the user switches between them.
TEST_F(Tree, TheClientOfAFrameOfTabsIsTheTabShown) {
  constexpr xcb_window_t kFrame = 10, kArea = 11, kFirst = 12, kSecond = 13;
  tree.Restart({kFrame});
  tree.Open(kFrame);
  Answer({{kFrame, {kArea}}, {kArea, {kFirst, kSecond}}});
  MarkNormal(kFirst);
  MarkNormal(kSecond);
  Changes();
  ASSERT_EQ(tree.ClientOf(kFrame), kSecond) << "the top one, both shown";

  tree.Mapped(kSecond, false);
  EXPECT_EQ(tree.ClientOf(kFrame), kFirst);
  EXPECT_EQ(ClientChanges(), 1);
  tree.Mapped(kSecond, true);
  tree.Mapped(kFirst, false);
  EXPECT_EQ(tree.ClientOf(kFrame), kSecond);
  EXPECT_EQ(ClientChanges(), 1);
  tree.Mapped(kSecond, false);
  EXPECT_EQ(tree.ClientOf(kFrame), kSecond) << "none shown: the top one still";
}

// A client moved straight from one frame into another keeps its mark: the
// new frame has it for its client at once, with nothing to ask again.
TEST_F(Tree, AClientMovedIntoAnotherFrameIsItsClientAtOnce) {
  constexpr xcb_window_t kOld = 10, kNew = 20, kClient = 11, kOther = 21;
  tree.Restart({kOld, kNew});
  tree.Open(kOld);
  tree.Open(kNew);
  Answer({{kOld, {kClient}}, {kNew, {kOther}}});
  MarkNormal(kClient);
  MarkNormal(kOther);
  Changes();

  tree.Mapped(kOther, false);
  tree.Reparented(kClient, kNew);
  tree.Destroyed(kOld);
  EXPECT_EQ(tree.ClientOf(kNew), kClient);
  EXPECT_TRUE(LookIntos().empty());
  const std::vector<WindowTree::Change> changes = Changes();
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().kind, WindowTree::Change::Kind::Gone);
  EXPECT_EQ(changes.back().top, kOld);
}

}  // namespace
