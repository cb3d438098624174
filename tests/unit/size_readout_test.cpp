#include "sizing/size_readout.h"

#include <gtest/gtest.h>

#include "selection/window_list.h"
#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/unit/allocation_counter.h"

namespace {

class SizeReadoutTest : public ::testing::Test {
 protected:
  SizeReadoutTest() {
    a = ws.Add({.title = u"A", .rect = {10, 20, 810, 620}});
    b = ws.Add({.title = u"B", .rect = {0, 0, 300, 200}});
    list.Add(u"A", a);
    list.Add(u"B", b);
    list.SetItemIndex(0);
  }

  void Change() { sizing::WindowChange(ws, list, width, height, info); }
  void Tick() { sizing::Timer1Timer(ws, list, info, lastRect); }

  fakes::FakeWindowSystem ws;
  fakes::FakeList list;
  fakes::FakeText width{u"typed"};
  fakes::FakeText height{u"typed"};
  fakes::FakeText info;
  winsys::Rect lastRect;
  winsys::Handle a = 0;
  winsys::Handle b = 0;
};

TEST_F(SizeReadoutTest, ChoosingFillsFieldsWithTaskbarAddedAndLabelWithout) {
  ws.taskbar = {0, 984, 1280, 1024};
  Change();
  EXPECT_EQ(width.text, u"800");
  EXPECT_EQ(height.text, u"640");
  EXPECT_EQ(info.text, u"Размеры окна: 800 x 600");
  EXPECT_EQ(lastRect, winsys::Rect{});
}

TEST_F(SizeReadoutTest, TickShowsSizeOnlyWhenTheRectangleChanged) {
  Tick();
  EXPECT_EQ(info.text, u"Размеры окна: 800 x 600");
  EXPECT_EQ(info.writes, 1);
  Tick();
  EXPECT_EQ(info.writes, 1);
  ws.Window(a).rect = {50, 60, 850, 660};  // moved, same size
  Tick();
  EXPECT_EQ(info.writes, 2);
  EXPECT_EQ(lastRect, (winsys::Rect{50, 60, 850, 660}));
  EXPECT_EQ(width.writes + height.writes, 0);
}

TEST_F(SizeReadoutTest, AllZeroFirstRectangleLeavesTheLabelEmpty) {
  ws.Window(a).rect = {};
  Tick();
  EXPECT_EQ(info.writes, 0);
}

TEST_F(SizeReadoutTest, NegativeAndWrappingSizesAreShownAsComputed) {
  ws.Window(a).rect = {100, 100, 40, 90};
  Tick();
  EXPECT_EQ(info.text, u"Размеры окна: -60 x -10");
  ws.Window(a).rect = {-2147483647 - 1, 0, 2147483647, 1};
  Tick();
  EXPECT_EQ(info.text, u"Размеры окна: -1 x 1");
}

TEST_F(SizeReadoutTest, NoSelectionOrUnmeasurableWindowChangesNothing) {
  Tick();
  const winsys::Rect shown = lastRect;
  for (int index : {-1, 2}) {
    list.SetItemIndex(index);
    Change();
    Tick();
  }
  list.SetItemIndex(0);
  ws.Window(a).measurable = false;
  Change();
  Tick();
  EXPECT_EQ(info.writes, 1);
  EXPECT_EQ(width.writes + height.writes, 0);
  EXPECT_EQ(lastRect, shown);
}

TEST_F(SizeReadoutTest, TickComparesWithLastRectNotWithTheLabel) {
  Tick();  // shows A
  list.SetItemIndex(1);
  Change();  // the user chooses B: the label shows B
  EXPECT_EQ(info.text, u"Размеры окна: 300 x 200");
  list.SetItemIndex(0);  // the picker lands on A before the next tick
  Tick();
  EXPECT_EQ(info.text, u"Размеры окна: 300 x 200");
}

TEST_F(SizeReadoutTest, UnchangedTickAllocatesNothingAndWritesNothing) {
  Tick();
  const int writes = info.writes;
  const int queries = ws.rectQueries;
  const long allocations = tests::AllocationCount();
  for (int i = 0; i < 100; ++i) Tick();
  EXPECT_EQ(tests::AllocationCount(), allocations);
  EXPECT_EQ(info.writes, writes);
  EXPECT_EQ(ws.rectQueries, queries + 100);  // one rectangle query a tick
}

}  // namespace
