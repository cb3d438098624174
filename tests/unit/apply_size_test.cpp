#include "sizing/apply_size.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_controls.h"
#include "tests/fakes/fake_window_system.h"

namespace {

constexpr unsigned kInPlace =
    winsys::kSwpNoMove | winsys::kSwpNoZOrder | winsys::kSwpNoActivate;

// One target window, listed and selected, at 100,50 and 300 x 200.
class ApplySizeTest : public ::testing::Test {
 protected:
  ApplySizeTest() {
    target = ws.Add({.title = u"Target", .rect = {100, 50, 400, 250}});
    list.Add(u"Target", target);
    list.SetItemIndex(0);
  }

  void Press() { sizing::Button2Click(ws, list, width, height, exclude); }

  // The size asked of the target, and the notification's packed size.
  void ExpectResized(int w, int h, std::uint32_t packed) {
    ASSERT_EQ(ws.positionChanges.size(), 1u);
    const fakes::PositionChange& change = ws.positionChanges[0];
    EXPECT_EQ(change.h, target);
    EXPECT_EQ(change.width, w);
    EXPECT_EQ(change.height, h);
    EXPECT_EQ(change.flags, kInPlace);
    ASSERT_EQ(ws.sentMessages.size(), 2u);
    EXPECT_EQ(ws.sentMessages[0].message, winsys::kWmNull);
    const fakes::SentMessage& size = ws.sentMessages[1];
    EXPECT_EQ(size.h, target);
    EXPECT_EQ(size.message, winsys::kWmSize);
    EXPECT_EQ(size.wParam, winsys::kSizeRestored);
    EXPECT_EQ(static_cast<std::uint32_t>(size.lParam), packed);
  }

  void ExpectUntouched() {
    EXPECT_TRUE(ws.positionChanges.empty());
    EXPECT_TRUE(ws.sentMessages.empty());
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeList list;
  fakes::FakeText width{u"800"};
  fakes::FakeText height{u"600"};
  fakes::FakeCheck exclude;
  winsys::Handle target = 0;
};

TEST_F(ApplySizeTest, ResizesInPlaceThenNotifies) {
  Press();
  ExpectResized(800, 600, 800u | (600u << 16));
  EXPECT_EQ(ws.Window(target).rect, (winsys::Rect{100, 50, 900, 650}));
}

struct TaskbarCase {
  const char* name;
  const char16_t* width;
  const char16_t* height;
  winsys::Rect taskbar;
  int expectedWidth;
  int expectedHeight;
};

class TaskbarTest : public ApplySizeTest,
                    public ::testing::WithParamInterface<TaskbarCase> {};

TEST_P(TaskbarTest, TickedBoxTakesTheTaskbarHeightOff) {
  const TaskbarCase& c = GetParam();
  width.text = c.width;
  height.text = c.height;
  exclude.checked = true;
  ws.taskbar = c.taskbar;
  Press();
  ExpectResized(c.expectedWidth, c.expectedHeight,
                (static_cast<std::uint32_t>(c.expectedWidth) & 0xFFFF) |
                    (static_cast<std::uint32_t>(c.expectedHeight) << 16));
  EXPECT_EQ(height.text, c.height);  // the subtraction is not written back
}

INSTANTIATE_TEST_SUITE_P(
    Taskbars, TaskbarTest,
    ::testing::Values(
        TaskbarCase{
            "Bottom40", u"1024", u"768", {0, 984, 1280, 1024}, 1024, 728},
        TaskbarCase{
            "UprightLeftBar", u"500", u"1100", {0, 0, 60, 1024}, 500, 76},
        TaskbarCase{
            "TallerThanHeight", u"300", u"30", {0, 984, 1280, 1024}, 300, -10},
        TaskbarCase{
            "AsHighAsHeight", u"300", u"40", {0, 984, 1280, 1024}, 300, 0},
        TaskbarCase{
            "WrapsAround", u"1", u"-2147483648", {0, 0, 0, 1}, 1, 2147483647},
        TaskbarCase{
            "WidthAbove65535", u"70000", u"100", {0, 0, 0, 0}, 70000, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplySizeTest, UnknownTaskbarCountsAsZero) {
  ws.taskbarKnown = false;
  exclude.checked = true;
  Press();
  ExpectResized(800, 600, 800u | (600u << 16));
}

TEST_F(ApplySizeTest, PastedHexWidthAndOversizeValuesPassUnchanged) {
  width.text = u"$500";
  height.text = u"70000";
  Press();
  ExpectResized(1280, 70000, 1280u | ((70000u & 0xFFFF) << 16));
}

struct RefusedCase {
  const char* name;
  int itemIndex;
  const char16_t* width;
  const char16_t* height;
  bool closed;
  bool hidden;
};

class RefusedTest : public ApplySizeTest,
                    public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, DoesNothing) {
  const RefusedCase& c = GetParam();
  list.SetItemIndex(c.itemIndex);
  width.text = c.width;
  height.text = c.height;
  if (c.hidden) ws.Window(target).visible = false;
  if (c.closed) ws.Close(target);
  Press();
  ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedTest,
    ::testing::Values(
        RefusedCase{"NoSelection", -1, u"800", u"600", false, false},
        RefusedCase{"SelectionOutOfRange", 1, u"800", u"600", false, false},
        RefusedCase{"WindowClosed", 0, u"800", u"600", true, false},
        RefusedCase{"WindowHidden", 0, u"800", u"600", false, true},
        RefusedCase{"EmptyWidth", 0, u"", u"600", false, false},
        RefusedCase{"EmptyHeight", 0, u"800", u"", false, false},
        RefusedCase{"PastedLetters", 0, u"abc", u"600", false, false},
        RefusedCase{"HeightOutOfRange", 0, u"800", u"2147483648", false,
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ApplySizeTest, EmptyListDoesNothing) {
  list.Clear();
  Press();
  ExpectUntouched();
}

TEST_F(ApplySizeTest, TargetThatDoesNotAnswerGetsTheResizeQueued) {
  ws.Window(target).answers = false;
  Press();
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  EXPECT_EQ(ws.positionChanges[0].flags, kInPlace | winsys::kSwpAsyncWindowPos);
  ASSERT_EQ(ws.sentMessages.size(), 2u);
  unsigned waited = 0;
  for (const fakes::SentMessage& m : ws.sentMessages) waited += m.timeoutMs;
  EXPECT_LT(waited, 1000u);
  EXPECT_EQ(ws.sentMessages[1].message, winsys::kWmSize);
}

}  // namespace
