/*
 * Drives the crosshair picker through press, move and release, and checks what each does to the
 * window list, the cursor, the crosshair image and the shared dragging flag. The fixture joins a
 * picker to fakes, and tests steer it by setting the window under the pointer before a move. A
 * move counts only after a press. It then selects the entry for the top-level window reached,
 * adding one if the list has none.
 */
#include "selection/crosshair_picker.h"

#include <gtest/gtest.h>

#include "app/drag_cursor.h"
#include "selection/window_list.h"
#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_window_system.h"

namespace {

constexpr winsys::Handle kMain = 0x500;

class CrosshairPickerTest : public ::testing::Test {
 protected:
  CrosshairPickerTest() {
    ws.Add({.handle = kMain, .title = u"Main", .process = fakes::kOwnProcess});
  }

  void DragOver(winsys::Handle h) {
    ws.underPointer = h;
    picker.MouseMove();
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeList list;
  fakes::FakeCursor cursor;
  fakes::FakeVisible image;
  bool dragging = false;
  // Declared last because members are built in declaration order and the picker is built from
  // those above. Tests read `dragging` directly to see what the picker wrote to it.
  selection::CrosshairPicker picker{ws, list, cursor, image, kMain, dragging};
};

TEST_F(CrosshairPickerTest, PressAndReleaseWithoutMoveKeepSelection) {
  list.Add(u"a", 0x77);
  list.SetItemIndex(0);
  picker.MouseDown();
  EXPECT_TRUE(dragging);
  EXPECT_FALSE(image.visible);
  EXPECT_EQ(cursor.cursor, crDragCursor);
  picker.MouseUp();
  EXPECT_FALSE(dragging);
  EXPECT_TRUE(image.visible);
  EXPECT_EQ(cursor.cursor, gui::crArrow);
  EXPECT_EQ(list.ItemIndex(), 0);
}

TEST_F(CrosshairPickerTest, MoveWithoutPressChangesNothing) {
  winsys::Handle h = ws.Add({.title = u"Other"});
  // No MouseDown came first, so the move must neither add the window nor select anything.
  DragOver(h);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.ItemIndex(), -1);
}

struct ClimbCase {
  const char* name;
  int pointedAt;  // index into the chain built by the test
  int selected;   // index expected, -1 for none
};

class ClimbTest : public CrosshairPickerTest,
                  public ::testing::WithParamInterface<ClimbCase> {};

TEST_P(ClimbTest, LeadsToTheTopOfTheParentAndOwnerChain) {
  // 0: top window; 1: its button; 2: a dialog it owns; 3: the dialog's edit;
  // 4: the main window's own button; 5: a window whose parent is the desktop.
  winsys::Handle top = ws.Add({.title = u"Top"});
  winsys::Handle chain[6] = {top, 0, 0, 0, 0, 0};
  chain[1] = ws.Add({.child = true, .parent = top});
  chain[2] = ws.Add({.title = u"Dialog", .parent = top});
  chain[3] = ws.Add({.child = true, .parent = chain[2]});
  chain[4] = ws.Add({.child = true, .parent = kMain});
  chain[5] = ws.Add({.title = u"Loose", .parent = fakes::kDesktop});
  picker.MouseDown();
  DragOver(chain[GetParam().pointedAt]);
  // The climb from row 4 ends on the picker's own main window, which is not offered for selection,
  // so the index stays at -1.
  if (GetParam().selected < 0) {
    EXPECT_EQ(list.ItemIndex(), -1);
  } else {
    // The list starts empty, so the window reached is the only entry, at index 0. Its stored
    // handle tells whether the climb ended on the right one.
    ASSERT_EQ(list.ItemIndex(), 0);
    EXPECT_EQ(list.ObjectAt(0), chain[GetParam().selected]);
  }
}

INSTANTIATE_TEST_SUITE_P(Chains, ClimbTest,
                         ::testing::Values(ClimbCase{"ButtonInWindow", 1, 0},
                                           ClimbCase{"OwnedDialog", 2, 0},
                                           ClimbCase{"EditInOwnedDialog", 3, 0},
                                           ClimbCase{"MainWindow", 4, -1},
                                           ClimbCase{"DesktopParent", 5, 5}),
                         [](const auto& info) {
                           // The returned text becomes part of the test's name, where googletest
                           // accepts only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

TEST_F(CrosshairPickerTest, NothingUnderThePointerClearsSelectionKeepsEntries) {
  list.Add(u"a", 0x77);
  list.SetItemIndex(0);
  picker.MouseDown();
  // Handle 0 stands for no window: the selection goes to -1 while the entry already listed stays.
  DragOver(0);
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(CrosshairPickerTest, NewWindowsAreInsertedOnceAtTheTop) {
  list.SetSorted(true);
  list.Add(u"listed", 0x77);
  winsys::Handle shell = ws.Add({.title = u"  Program Manager "});
  winsys::Handle untitled = ws.Add({.title = u" \t"});
  // The first drag puts the trimmed "Program Manager" at 0. The untitled window then goes in above
  // it and pushes it to 1, and the second visit to the shell selects 1 without adding a copy.
  // Alphabetical order would have put "listed" before "Program Manager", so the order seen comes
  // from inserting at the top.
  picker.MouseDown();
  DragOver(shell);
  DragOver(untitled);
  DragOver(shell);
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.TextAt(0), selection::kUntitled);
  EXPECT_EQ(list.TextAt(1), u"Program Manager");
  EXPECT_EQ(list.ItemIndex(), 1);
  // 0x77 was listed at the start and has been pushed down to 2 by the two insertions.
  DragOver(0x77);
  EXPECT_EQ(list.ItemIndex(), 2);
}

TEST_F(CrosshairPickerTest, OfTwoSameTitlesTheOneUnderThePointerIsChosen) {
  winsys::Handle first = ws.Add({.title = u"Twin"});
  winsys::Handle second = ws.Add({.title = u"Twin"});
  list.Add(u"Twin", first);
  list.Add(u"Twin", second);
  picker.MouseDown();
  // A search by title would stop at index 0; index 1 shows that the entry is matched by its
  // handle.
  DragOver(second);
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(list.Count(), 2);
}

TEST_F(CrosshairPickerTest, UnreadablePointerRaisesAndLeavesSelection) {
  list.Add(u"a", 0x77);
  list.SetItemIndex(0);
  ws.cursorReadable = false;
  picker.MouseDown();
  // The exception has to leave MouseMove before the selection is touched, so index 0 survives.
  EXPECT_THROW(picker.MouseMove(), std::runtime_error);
  EXPECT_EQ(list.ItemIndex(), 0);
}

TEST_F(CrosshairPickerTest, ClimbEndsOnAnOwnerLoop) {
  winsys::Handle a = ws.Add({.title = u"A"});
  winsys::Handle b = ws.Add({.title = u"B", .parent = a});
  ws.Window(a).parent = b;
  picker.MouseDown();
  DragOver(b);
  // Whichever of the two windows the climb stops on, exactly one entry is added.
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
