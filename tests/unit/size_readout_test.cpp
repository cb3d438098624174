#include "core/sizing/size_readout.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_window_system.h"
#include "tests/unit/allocation_counter.h"

namespace {

class SizeReadoutTest : public ::testing::Test {
 protected:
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

  fakes::FakeWindowSystem ws;
  winsys::Rect lastRect;
  std::u16string label;
  int writes = 0;
  winsys::Handle a = 0;
  winsys::Handle b = 0;
};

TEST_F(SizeReadoutTest, ChoosingGivesFieldsWithTaskbarAddedAndLabelWithout) {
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
  ws.Window(a).rect = {-2147483647 - 1, 0, 2147483647, 1};
  Tick(a);
  EXPECT_EQ(label, u"Размеры окна: -1 x 1");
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
  label = sizing::ChosenWindowSize(ws, b)->readout;  // the user chooses B
  Tick(a);  // the picker lands on A before the next tick
  EXPECT_EQ(label, u"Размеры окна: 300 x 200");
}

TEST_F(SizeReadoutTest, UnchangedTickAllocatesNothing) {
  Tick(a);
  const int queries = ws.rectQueries;
  const long allocations = tests::AllocationCount();
  for (int i = 0; i < 100; ++i) {
    EXPECT_FALSE(sizing::ReadoutTick(ws, a, lastRect));
  }
  EXPECT_EQ(tests::AllocationCount(), allocations);
  EXPECT_EQ(ws.rectQueries, queries + 100);  // one rectangle query a tick
}

}  // namespace
