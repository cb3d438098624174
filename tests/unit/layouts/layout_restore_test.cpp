// Saving the windows open as a layout and restoring it over the fake
// window system: every found window given its box and state without being
// activated or raised, read back; what is not found, what does not answer
// and what lies on a monitor that has gone, each told.
#include "core/layouts/layout_restore.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using fakes::FakeWindow;
using layouts::Layout;
using layouts::SavedWindow;
using selection::WindowState;
using sizing::ResizeOutcome;

constexpr winsys::ProcessId kEditor = 20;
constexpr winsys::ProcessId kMines = 21;

// Each test fills the fake window system through AddWindow, which also records the handles in
// `windows`. That list is what both the capture and the restore are given, so a test changes what
// they see, and in which order, by editing it.
class LayoutRestoreTest : public ::testing::Test {
 protected:
  // Saved windows name their program by its file name, not by its process id, so the fake must
  // know both names before a layout is captured or matched.
  LayoutRestoreTest() {
    ws.processNames = {{kEditor, u"notepad.exe"}, {kMines, u"winemine.exe"}};
  }

  // Adds the window to the fake and its handle to the end of `windows`. Closing a window in the
  // fake does not take it out of that list; a test that closes windows has to clear it itself.
  winsys::Handle AddWindow(winsys::ProcessId process, std::u16string cls,
                           std::u16string title, winsys::Rect rect) {
    FakeWindow w;
    w.process = process;
    w.className = std::move(cls);
    w.title = std::move(title);
    w.rect = rect;
    w.border = {4, 30, 4, 4};
    const winsys::Handle h = ws.Add(std::move(w));
    windows.push_back(h);
    return h;
  }

  // Reads `windows` as it is at the call, so windows added or reordered after the capture count.
  // With `matchOnly` the windows are found but left as they are.
  layouts::LayoutRestore Restore(const Layout& layout, bool matchOnly = false) {
    return layouts::RestoreLayout(ws, layout, windows,
                                  {clock, 1000, matchOnly});
  }

  // Every position change leaves the activation and the Z order alone.
  void ExpectNothingActivated() {
    // An empty list of changes passes too, so the tests that call this also check the boxes the
    // windows ended up with.
    for (const fakes::PositionChange& change : ws.positionChanges) {
      EXPECT_TRUE(change.flags & winsys::kSwpNoActivate);
      EXPECT_TRUE(change.flags & winsys::kSwpNoZOrder);
    }
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  std::vector<winsys::Handle> windows;
};

TEST_F(LayoutRestoreTest, SavedWindowsComeBackToTheirBoxes) {
  const winsys::Handle notes =
      AddWindow(kEditor, u"Notepad", u"Заметки - Блокнот", {10, 10, 510, 410});
  const winsys::Handle plan =
      AddWindow(kEditor, u"Notepad", u"План - Блокнот", {20, 20, 420, 320});
  const winsys::Handle mines =
      AddWindow(kMines, u"WineMine", u"Сапёр", {30, 30, 230, 300});
  const Layout saved = layouts::CaptureLayout(ws, windows, u"Работа");
  ASSERT_EQ(saved.windows.size(), 3u);
  // The screens are kept with the boxes because a restore needs them to tell whether a box's
  // monitor is still there.
  EXPECT_EQ(saved.screens, std::vector<winsys::Rect>{ws.screen});
  EXPECT_EQ(saved.windows[0], (SavedWindow{u"notepad.exe",
                                           u"Notepad",
                                           u"Заметки - Блокнот",
                                           {10, 10, 510, 410},
                                           WindowState::kNormal}));

  // Moved and resized since, and listed in another order.
  ws.Window(notes).rect = {300, 300, 700, 500};
  ws.Window(plan).rect = {0, 0, 900, 900};
  ws.Window(mines).rect = {600, 10, 900, 400};
  // Puts the WineMine window first, so that pairing by place in the list would give it a box saved
  // for Notepad.
  std::swap(windows[0], windows[2]);

  const layouts::LayoutRestore done = Restore(saved);
  ASSERT_EQ(done.windows.size(), 3u);
  // Results come in the order of the saved windows, not in that of the swapped list.
  const winsys::Handle expected[] = {notes, plan, mines};
  for (std::size_t i = 0; i < 3; ++i) {
    const layouts::RestoredWindow& w = done.windows[i];
    ASSERT_TRUE(w.found);
    EXPECT_EQ(w.found->window, expected[i]);
    EXPECT_TRUE(w.sameTitle);
    // The screen is the one the layout was saved on, so the box asked for is the saved one,
    // unchanged.
    EXPECT_EQ(w.asked, saved.windows[i].box);
    EXPECT_EQ(w.readBack, saved.windows[i].box);
    EXPECT_EQ(w.outcome, ResizeOutcome::kApplied);
    EXPECT_TRUE(w.took);
    // Checks the window itself, besides what the restore reports of it.
    EXPECT_EQ(ws.Window(expected[i]).rect, saved.windows[i].box);
  }
  ExpectNothingActivated();
}

// A title's length is a message that its program answers in its turn: a
// layout copies every window's title whole without asking it.
TEST_F(LayoutRestoreTest, TitlesAreReadWholeWithoutAskingTheirLength) {
  const std::u16string longTitle(300, u'ж');
  const winsys::Handle notes =
      AddWindow(kEditor, u"Notepad", longTitle, {10, 10, 510, 410});
  int lengthsAsked = 0;
  // Set before the capture and left in place, so the count covers the capture and the restore
  // together.
  ws.onTextLength = [&lengthsAsked](winsys::Handle) { ++lengthsAsked; };
  const Layout saved = layouts::CaptureLayout(ws, windows, u"Длинное");
  ASSERT_EQ(saved.windows.size(), 1u);
  EXPECT_EQ(saved.windows[0].title, longTitle);
  // Moves the window off its saved box, so that the restore has something to put back.
  ws.Window(notes).rect = {0, 0, 300, 300};
  const layouts::LayoutRestore restored = Restore(saved);
  EXPECT_TRUE(restored.windows[0].took);
  EXPECT_EQ(lengthsAsked, 0);
}

TEST_F(LayoutRestoreTest, StatesComeBackOnTheSameMonitor) {
  ws.monitors = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}},
                 {{1280, 0, 2560, 1024}, {1280, 0, 2560, 1000}}};
  const winsys::Handle wide =
      AddWindow(kEditor, u"Notepad", u"a", {1300, 50, 1800, 450});
  const winsys::Handle small =
      AddWindow(kMines, u"WineMine", u"b", {100, 100, 300, 300});
  ws.ShowAs(wide, winsys::ShowState::kMaximized);
  const Layout saved = layouts::CaptureLayout(ws, windows, u"x");
  EXPECT_EQ(saved.windows[0].state, WindowState::kMaximized);
  // The box saved for a maximised window is the one it returns to when restored, not the area it
  // fills. It also lies on the second monitor, which tells where to maximise it again.
  EXPECT_EQ(saved.windows[0].box, (winsys::Rect{1300, 50, 1800, 450}));

  // Now the maximised one is normal on the other monitor, and the normal
  // one minimised.
  ws.Restore(wide);
  // Within the first monitor: maximised from here, the window would fill the wrong one.
  ws.Window(wide).rect = {10, 10, 410, 410};
  ws.ShowAs(small, winsys::ShowState::kMinimized);

  const layouts::LayoutRestore done = Restore(saved);
  EXPECT_TRUE(done.windows[0].took);
  EXPECT_EQ(done.windows[0].state, WindowState::kMaximized);
  // The second monitor's work area shows that the window was brought there before it was
  // maximised, and the next check that its normal box was set as well.
  EXPECT_EQ(ws.Window(wide).rect, ws.monitors[1].work);
  EXPECT_EQ(ws.Window(wide).restored, saved.windows[0].box);
  EXPECT_TRUE(done.windows[1].took);
  // Saved as normal, so it has to leave the minimised state as well as get its box.
  EXPECT_EQ(ws.Window(small).rect, (winsys::Rect{100, 100, 300, 300}));
  ExpectNothingActivated();
}

TEST_F(LayoutRestoreTest, AWindowNotOpenLeavesTheOthersRestored) {
  const winsys::Handle open =
      AddWindow(kMines, u"WineMine", u"b", {0, 0, 200, 200});
  Layout layout;
  layout.screens = {ws.screen};
  layout.windows = {{u"notepad.exe", u"Notepad", u"a", {5, 5, 305, 305}},
                    {u"winemine.exe", u"WineMine", u"b", {50, 60, 250, 260}}};
  const layouts::LayoutRestore done = Restore(layout);
  // A saved window that is not found still has its entry, which keeps the results parallel to the
  // layout's windows.
  EXPECT_FALSE(done.windows[0].found);
  EXPECT_FALSE(done.windows[0].took);
  EXPECT_TRUE(done.windows[1].took);
  EXPECT_EQ(ws.Window(open).rect, (winsys::Rect{50, 60, 250, 260}));
}

TEST_F(LayoutRestoreTest, AProgramThatDoesNotAnswerHasItsResizesQueued) {
  const winsys::Handle first =
      AddWindow(kEditor, u"Notepad", u"a", {0, 0, 100, 100});
  const winsys::Handle second =
      AddWindow(kEditor, u"Notepad", u"b", {0, 0, 100, 100});
  const winsys::Handle other =
      AddWindow(kMines, u"WineMine", u"c", {0, 0, 100, 100});
  // Two windows of one program do not answer, while a third of another program does: the third
  // must be restored in the same call although it comes last.
  ws.Window(first).answers = false;
  ws.Window(second).answers = false;
  Layout layout;
  layout.screens = {ws.screen};
  layout.windows = {{u"notepad.exe", u"Notepad", u"a", {10, 10, 210, 210}},
                    {u"notepad.exe", u"Notepad", u"b", {20, 20, 220, 220}},
                    {u"winemine.exe", u"WineMine", u"c", {30, 30, 230, 230}}};
  const std::uint64_t start = clock.now;
  const layouts::LayoutRestore done = Restore(layout);
  EXPECT_EQ(done.windows[0].outcome, ResizeOutcome::kQueued);
  EXPECT_EQ(done.windows[1].outcome, ResizeOutcome::kQueued);
  EXPECT_TRUE(done.windows[2].took);
  // Its program is waited for once, not once a window.
  EXPECT_LT(clock.now - start, 2000u);
  // A queued resize reaches its window once the window wakes, so the boxes are checked only after
  // this.
  ws.Wake(first);
  ws.Wake(second);
  EXPECT_EQ(ws.Window(first).rect, layout.windows[0].box);
  EXPECT_EQ(ws.Window(second).rect, layout.windows[1].box);
  EXPECT_EQ(ws.Window(other).rect, layout.windows[2].box);
}

TEST_F(LayoutRestoreTest, AMonitorGoneOfAnotherScale) {
  // Saved on a third monitor, which is gone; the nearest left is at 150 %,
  // and the window, on a monitor at 100 % now, rescales itself as it comes
  // onto it: the box is corrected once it has.
  ws.monitors = {{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, 96},
                 {{1920, 0, 3840, 1080}, {1920, 0, 3840, 1040}, 144}};
  const winsys::Handle h =
      AddWindow(kEditor, u"Notepad", u"a", {100, 100, 500, 400});
  Layout layout;
  layout.screens = {
      {0, 0, 1920, 1080}, {1920, 0, 3840, 1080}, {3840, 0, 5760, 1080}};
  // The box starts 960 of 1920 across and 540 of 1080 down the third screen, which is halfway both
  // ways. Halfway on the nearest monitor left is 1920 + 960 = 2880 and 540. The size stays 400 x
  // 300 pixels whatever the scale, and it fits the work area, so nothing is shifted.
  layout.windows = {{u"notepad.exe", u"Notepad", u"a", {4800, 540, 5200, 840}}};
  const layouts::LayoutRestore done = Restore(layout);
  EXPECT_TRUE(done.windows[0].movedToMonitor);
  EXPECT_EQ(done.windows[0].asked, (winsys::Rect{2880, 540, 3280, 840}));
  EXPECT_TRUE(done.windows[0].took);
  // Holds only if the size that the window gave itself on the new scale was set right afterwards.
  EXPECT_EQ(ws.Window(h).rect, done.windows[0].asked);
}

TEST_F(LayoutRestoreTest, ADryRunOnlyMatches) {
  const winsys::Handle h =
      AddWindow(kEditor, u"Notepad", u"a (2)", {0, 0, 100, 100});
  AddWindow(kEditor, u"Notepad", u"a (3)", {0, 0, 100, 100});
  Layout layout;
  layout.screens = {ws.screen};
  // "a (1)" is one unit from both open titles. The tie goes to "a (2)", the lower title, and "a
  // (3)" is reported as tied, here as the window's description and not as an index.
  layout.windows = {{u"notepad.exe", u"Notepad", u"a (1)", {10, 10, 210, 210}}};
  const layouts::LayoutRestore done = Restore(layout, true);
  ASSERT_TRUE(done.windows[0].found);
  EXPECT_EQ(done.windows[0].found->window, h);
  ASSERT_EQ(done.windows[0].tiedWith.size(), 1u);
  EXPECT_EQ(done.windows[0].tiedWith[0].title, u"a (3)");
  EXPECT_FALSE(done.windows[0].took);
  // Neither a position change nor a sent message: a dry run leaves the windows untouched.
  EXPECT_TRUE(ws.positionChanges.empty());
  EXPECT_TRUE(ws.sentMessages.empty());
}

TEST_F(LayoutRestoreTest, ReopenedProgramsAreFoundByTheirTitles) {
  AddWindow(kEditor, u"Notepad", u"Первый", {0, 0, 100, 100});
  AddWindow(kEditor, u"Notepad", u"Второй", {0, 0, 100, 100});
  const Layout saved = [&] {
    Layout l = layouts::CaptureLayout(ws, windows, u"x");
    // Both windows were captured at the same box. Different ones are written in, so that a mix-up
    // of the two would show in the final checks.
    l.windows[0].box = {10, 10, 110, 110};
    l.windows[1].box = {20, 20, 120, 120};
    return l;
  }();
  // Closed and opened again, in the other order, with new handles.
  for (winsys::Handle h : windows) ws.Close(h);
  // Drops the closed handles, so the restore is offered only the reopened windows.
  windows.clear();
  // Opened in the reverse of the saved order: matching by order instead of by title would swap the
  // two boxes.
  const winsys::Handle second =
      AddWindow(kEditor, u"Notepad", u"Второй", {0, 0, 100, 100});
  const winsys::Handle first =
      AddWindow(kEditor, u"Notepad", u"Первый", {0, 0, 100, 100});
  const layouts::LayoutRestore done = Restore(saved);
  EXPECT_EQ(done.windows[0].found->window, first);
  EXPECT_EQ(done.windows[1].found->window, second);
  EXPECT_EQ(ws.Window(first).rect, saved.windows[0].box);
  EXPECT_EQ(ws.Window(second).rect, saved.windows[1].box);
}

}  // namespace
