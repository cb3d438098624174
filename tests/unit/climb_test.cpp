/*
 * Feeds one window handle at a time to selection::TopLevelWindowAt and checks which top-level
 * window the climb ends on. The parameterised test builds a small family of windows in a fresh
 * fake, points at one by index, and compares the result with another index of the same array. Two
 * edge tests cover no window at all and a chain that runs in a circle.
 */
#include "core/selection/climb.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

constexpr winsys::Handle kMain = 0x500;

// The point stays the same in each call; what varies is underPointer, which has to be set before
// the lookup.
winsys::Handle ClimbFrom(fakes::FakeWindowSystem& ws, winsys::Handle h) {
  ws.underPointer = h;
  return selection::TopLevelWindowAt(ws, winsys::Point{10, 20});
}

struct ClimbCase {
  const char* name;
  int pointedAt;  // index into the chain built by the test
  int reached;    // index expected
};

void PrintTo(const ClimbCase& row, std::ostream* out) { *out << row.name; }

class ClimbTest : public ::testing::TestWithParam<ClimbCase> {};

TEST_P(ClimbTest, LeadsToTheTopOfTheParentAndOwnerChain) {
  fakes::FakeWindowSystem ws;
  ws.Add({.handle = kMain, .title = u"Main", .process = fakes::kOwnProcess});
  // 0: top window; 1: its button; 2: a dialog it owns; 3: the dialog's edit;
  // 4: the main window's own button; 5: a window whose parent is the desktop.
  winsys::Handle top = ws.Add({.title = u"Top"});
  winsys::Handle chain[6] = {top, 0, 0, 0, 0, 0};
  chain[1] = ws.Add({.child = true, .parent = top});
  chain[2] = ws.Add({.title = u"Dialog", .parent = top});
  chain[3] = ws.Add({.child = true, .parent = chain[2]});
  chain[4] = ws.Add({.child = true, .parent = kMain});
  chain[5] = ws.Add({.title = u"Loose", .parent = fakes::kDesktop});
  const ClimbCase& c = GetParam();
  // kMain is not stored in the array, so row 4 is answered with it directly and that row's
  // `reached` is not used as an index.
  const winsys::Handle expected = c.pointedAt == 4 ? kMain : chain[c.reached];
  EXPECT_EQ(ClimbFrom(ws, chain[c.pointedAt]), expected);
}

INSTANTIATE_TEST_SUITE_P(Chains, ClimbTest,
                         ::testing::Values(ClimbCase{"ButtonInWindow", 1, 0},
                                           ClimbCase{"OwnedDialog", 2, 0},
                                           ClimbCase{"EditInOwnedDialog", 3, 0},
                                           ClimbCase{"MainWindowsButton", 4, 4},
                                           ClimbCase{"DesktopParent", 5, 5},
                                           ClimbCase{"TopItself", 0, 0}),
                         test_support::CaseName());

TEST(ClimbEdgeTest, NothingUnderThePointerIsNoWindow) {
  fakes::FakeWindowSystem ws;
  EXPECT_EQ(ClimbFrom(ws, 0), 0u);
}

TEST(ClimbEdgeTest, EndsOnAnOwnerLoop) {
  fakes::FakeWindowSystem ws;
  winsys::Handle a = ws.Add({.title = u"A"});
  winsys::Handle b = ws.Add({.title = u"B", .parent = a});
  // The circle can be closed only now, because b had no handle yet when a was added. A climb
  // without an end condition would hang here, and either window is accepted as the stopping place.
  ws.Window(a).parent = b;
  const winsys::Handle reached = ClimbFrom(ws, b);
  EXPECT_TRUE(reached == a || reached == b);
}

}  // namespace
