/*
 * Drives the functions that turn a window's rectangle into the size text of a label, using a fake
 * window system. Choosing a window gives its texts at once, while the periodic ticks return a text
 * only when the label has to be rewritten. What a tick remembers lives with the caller: the last
 * rectangle, and for the label's own tick also whether the label was emptied. The tests therefore
 * count writes as well as comparing texts.
 */
#include "core/sizing/size_readout.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_window_system.h"
#include "tests/unit/allocation_counter.h"

namespace {

class SizeReadoutTest : public ::testing::Test {
 protected:
  // Window A measures 800 x 600 (810 - 10 by 620 - 20) and B 300 x 200; the tests rely on these
  // sizes.
  SizeReadoutTest() {
    a = ws.Add({.title = u"A", .rect = {10, 20, 810, 620}});
    b = ws.Add({.title = u"B", .rect = {0, 0, 300, 200}});
  }

  // What the label shows after one tick on h: what the tick wrote, or what
  // it showed before.
  void Tick(winsys::Handle h) {
    if (std::optional<std::u16string> text =
            sizing::ReadoutTick(ws, h, lastRect)) {
      label = *text;
      ++writes;
    }
  }

  // The same for the blue label's own tick.
  void LabelTick(winsys::Handle h) {
    if (std::optional<std::u16string> text =
            sizing::LabelReadoutTick(ws, h, lastRect, emptied)) {
      label = *text;
      ++writes;
    }
  }

  fakes::FakeWindowSystem ws;
  // Starts as all zeros, which a tick cannot tell from a window whose rectangle really is all
  // zeros.
  winsys::Rect lastRect;
  // Carried from one label tick to the next, so that a gone window empties the label once and the
  // next window is shown even if its rectangle equals lastRect.
  bool emptied = false;
  std::u16string label;
  int writes = 0;
  winsys::Handle a = 0;
  winsys::Handle b = 0;
};

TEST_F(SizeReadoutTest, ChoosingGivesFieldsWithTaskbarAddedAndLabelWithout) {
  // This taskbar is 40 high (1024 - 984), so the height field gets 600 + 40 = 640 while the
  // readout keeps 600.
  ws.taskbar = {0, 984, 1280, 1024};
  const std::optional<sizing::ChosenWindowTexts> texts =
      sizing::ChosenWindowSize(ws, a);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->width, u"800");
  EXPECT_EQ(texts->height, u"640");
  EXPECT_EQ(texts->readout, u"Размеры окна: 800 x 600");
}

TEST_F(SizeReadoutTest, ChoosingNothingOrAnUnmeasurableWindowGivesNothing) {
  EXPECT_FALSE(sizing::ChosenWindowSize(ws, 0));
  ws.Window(a).measurable = false;
  EXPECT_FALSE(sizing::ChosenWindowSize(ws, a));
  ws.Close(b);
  EXPECT_FALSE(sizing::ChosenWindowSize(ws, b));
}

TEST_F(SizeReadoutTest, TickShowsSizeOnlyWhenTheRectangleChanged) {
  Tick(a);
  EXPECT_EQ(label, u"Размеры окна: 800 x 600");
  EXPECT_EQ(writes, 1);
  Tick(a);
  EXPECT_EQ(writes, 1);
  // The text stays the same, yet it counts as a write, because the tick compares rectangles and
  // not sizes.
  ws.Window(a).rect = {50, 60, 850, 660};  // moved, same size
  Tick(a);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(lastRect, (winsys::Rect{50, 60, 850, 660}));
}

TEST_F(SizeReadoutTest, AllZeroFirstRectangleLeavesTheLabelEmpty) {
  ws.Window(a).rect = {};
  Tick(a);
  EXPECT_EQ(writes, 0);
}

TEST_F(SizeReadoutTest, NegativeAndWrappingSizesAreShownAsComputed) {
  ws.Window(a).rect = {100, 100, 40, 90};
  Tick(a);
  EXPECT_EQ(label, u"Размеры окна: -60 x -10");
  // The width, 2147483647 - (-2147483648), is 4294967295 and wraps to -1 in 32 bits. The lowest
  // value is spelled as a subtraction because 2147483648 does not fit an int.
  ws.Window(a).rect = {-2147483647 - 1, 0, 2147483647, 1};
  Tick(a);
  EXPECT_EQ(label, u"Размеры окна: -1 x 1");
  // The height wraps to -1 in the same way, and the taskbar's height of 1 brings it to 0.
  ws.Window(a).rect = {0, -2147483647 - 1, 0, 2147483647};
  ws.taskbar = {0, 0, 0, 1};
  EXPECT_EQ(sizing::ChosenWindowSize(ws, a)->height, u"0");
}

TEST_F(SizeReadoutTest, NoWindowOrUnmeasurableWindowChangesNothing) {
  Tick(a);
  const winsys::Rect shown = lastRect;
  Tick(0);
  ws.Window(a).measurable = false;
  Tick(a);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(lastRect, shown);
}

TEST_F(SizeReadoutTest, TickComparesWithLastRectNotWithTheLabel) {
  Tick(a);                                           // shows A
  // Choosing does not receive lastRect, so that still holds A's rectangle; the next tick on A sees
  // no change and leaves B's text in the label.
  label = sizing::ChosenWindowSize(ws, b)->readout;  // the user chooses B
  Tick(a);  // the picker lands on A before the next tick
  EXPECT_EQ(label, u"Размеры окна: 300 x 200");
}

TEST_F(SizeReadoutTest, UnchangedTickAllocatesNothing) {
  Tick(a);
  const int queries = ws.rectQueries;
  // Taken after the first tick, which has a text to build; from here on the rectangle is unchanged
  // and no string may be created.
  const long allocations = tests::AllocationCount();
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(sizing::ReadoutTick(ws, a, lastRect));
    EXPECT_FALSE(sizing::LabelReadoutTick(ws, a, lastRect, emptied));
  }
  EXPECT_EQ(tests::AllocationCount(), allocations);
  // Each of the 100 rounds makes two ticks, one of each kind, hence 200 queries.
  EXPECT_EQ(ws.rectQueries, queries + 200);  // one rectangle query a tick
}

// What the label shows once the chosen window can no longer be measured:
// nothing when it has gone, its last size while it still exists.
TEST_F(SizeReadoutTest, LabelIsEmptiedOnceForAGoneWindowAndLastRectKept) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*befall)(fakes::FakeWindowSystem&, winsys::Handle);
    std::u16string label;
  };
  const Case kCases[] = {
      {"closed",
       [](fakes::FakeWindowSystem& ws, winsys::Handle h) { ws.Close(h); }, u""},
      {"there but not measurable",
       [](fakes::FakeWindowSystem& ws, winsys::Handle h) {
         ws.Window(h).measurable = false;
       },
       u"Размеры окна: 800 x 600"},
  };
  for (const Case& row : kCases) {
    SCOPED_TRACE(row.what);
    fakes::FakeWindowSystem system;
    const winsys::Handle chosen = system.Add({.rect = {10, 20, 810, 620}});
    winsys::Rect last;
    bool gone = false;
    std::u16string shown;
    int written = 0;
    const auto tick = [&](winsys::Handle h) {
      if (std::optional<std::u16string> text =
              sizing::LabelReadoutTick(system, h, last, gone)) {
        shown = *text;
        ++written;
      }
    };
    tick(chosen);
    row.befall(system, chosen);
    // A zero handle must not be taken for a closed window, or the label would be emptied here.
    tick(0);  // nothing chosen for a moment, as while the picker drags
    EXPECT_EQ(shown, u"Размеры окна: 800 x 600");
    tick(chosen);
    tick(chosen);
    EXPECT_EQ(shown, row.label);
    // Two writes are the size and then the empty text; the second tick on the gone window adds
    // none. A window that still exists gets only the first write.
    EXPECT_EQ(written, row.label.empty() ? 2 : 1) << "emptied once";
    EXPECT_EQ(last, (winsys::Rect{10, 20, 810, 620}));
  }
}

TEST_F(SizeReadoutTest, LabelShowsTheNextWindowAfterAGoneOneWhateverLastRect) {
  // Opened again by its program where it was, as another window.
  const winsys::Handle reopened = ws.Add({.rect = ws.Window(a).rect});
  LabelTick(a);
  ws.Close(a);
  LabelTick(a);
  ASSERT_EQ(label, u"");
  LabelTick(reopened);
  EXPECT_EQ(label, u"Размеры окна: 800 x 600");
  LabelTick(reopened);
  // The three writes are A's size, the empty text and the new window's size; the fourth tick finds
  // nothing to change.
  EXPECT_EQ(writes, 3) << "unchanged again once a size is shown";
}

}  // namespace
