#include "core/sizing/apply_size.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

constexpr unsigned kInPlace =
    winsys::kSwpNoMove | winsys::kSwpNoZOrder | winsys::kSwpNoActivate;

// One target window, chosen, at 100,50 and 300 x 200.
class ApplySizeTest : public ::testing::Test {
 protected:
  ApplySizeTest() {
    target = ws.Add({.title = u"Target", .rect = {100, 50, 400, 250}});
    chosen = target;
  }

  // What the apply button does with the chosen window and the two texts.
  void Press() {
    if (!sizing::CanResize(ws, chosen)) return;
    const std::optional<sizing::Size> size =
        sizing::RequestedSize(ws, width, height, lessTaskbar);
    if (size) sizing::SetWindowSize(ws, chosen, *size);
  }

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
  std::u16string width = u"800";
  std::u16string height = u"600";
  bool lessTaskbar = false;
  winsys::Handle target = 0;
  winsys::Handle chosen = 0;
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

void PrintTo(const TaskbarCase& row, std::ostream* out) { *out << row.name; }

class TaskbarTest : public ApplySizeTest,
                    public ::testing::WithParamInterface<TaskbarCase> {};

TEST_P(TaskbarTest, TickedBoxTakesTheTaskbarHeightOff) {
  const TaskbarCase& c = GetParam();
  width = c.width;
  height = c.height;
  lessTaskbar = true;
  ws.taskbar = c.taskbar;
  Press();
  ExpectResized(c.expectedWidth, c.expectedHeight,
                (static_cast<std::uint32_t>(c.expectedWidth) & 0xFFFF) |
                    (static_cast<std::uint32_t>(c.expectedHeight) << 16));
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
    test_support::CaseName());

TEST_F(ApplySizeTest, UnknownTaskbarCountsAsZero) {
  ws.taskbarKnown = false;
  lessTaskbar = true;
  Press();
  ExpectResized(800, 600, 800u | (600u << 16));
}

TEST_F(ApplySizeTest, PastedHexWidthAndOversizeValuesPassUnchanged) {
  width = u"$500";
  height = u"70000";
  Press();
  ExpectResized(1280, 70000, 1280u | ((70000u & 0xFFFF) << 16));
}

struct RefusedCase {
  const char* name;
  bool chosen;
  const char16_t* width;
  const char16_t* height;
  bool closed;
  bool hidden;
};

void PrintTo(const RefusedCase& row, std::ostream* out) { *out << row.name; }

class RefusedTest : public ApplySizeTest,
                    public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, DoesNothing) {
  const RefusedCase& c = GetParam();
  if (!c.chosen) chosen = 0;
  width = c.width;
  height = c.height;
  if (c.hidden) ws.Window(target).visible = false;
  if (c.closed) ws.Close(target);
  Press();
  ExpectUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedTest,
    ::testing::Values(
        RefusedCase{"NoWindowChosen", false, u"800", u"600", false, false},
        RefusedCase{"WindowClosed", true, u"800", u"600", true, false},
        RefusedCase{"WindowHidden", true, u"800", u"600", false, true},
        RefusedCase{"EmptyWidth", true, u"", u"600", false, false},
        RefusedCase{"EmptyHeight", true, u"800", u"", false, false},
        RefusedCase{"PastedLetters", true, u"abc", u"600", false, false},
        RefusedCase{"HeightOutOfRange", true, u"800", u"2147483648", false,
                    false}),
    test_support::CaseName());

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

// What became of the resize, for a caller that reports it.
struct OutcomeCase {
  const char* name;
  bool answers;
  bool refuses;
  bool closes;
  bool queueAlways;
  sizing::ResizeOutcome outcome;
  bool queued;  // the resize went with SWP_ASYNCWINDOWPOS
};

void PrintTo(const OutcomeCase& row, std::ostream* out) { *out << row.name; }

class OutcomeTest : public ApplySizeTest,
                    public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, TellsWhatBecameOfTheResize) {
  const OutcomeCase& c = GetParam();
  fakes::FakeWindow& w = ws.Window(target);
  w.answers = c.answers;
  w.refusesResize = c.refuses;
  w.closesOnResize = c.closes;
  const sizing::ResizeWaits waits{1000, 2000, c.queueAlways};
  EXPECT_EQ(sizing::SetWindowSize(ws, target, {800, 600}, waits), c.outcome);
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  EXPECT_EQ((ws.positionChanges[0].flags & winsys::kSwpAsyncWindowPos) != 0,
            c.queued);
  unsigned waited = 0;
  for (const fakes::SentMessage& m : ws.sentMessages) waited += m.timeoutMs;
  EXPECT_LE(waited, 3000u);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTest,
    ::testing::Values(
        OutcomeCase{"AnswersQueuedWhenHung", true, false, false, false,
                    sizing::ResizeOutcome::kApplied, false},
        OutcomeCase{"AnswersQueuedAlways", true, false, false, true,
                    sizing::ResizeOutcome::kApplied, true},
        OutcomeCase{"DoesNotAnswerQueuedWhenHung", false, false, false, false,
                    sizing::ResizeOutcome::kQueued, true},
        OutcomeCase{"DoesNotAnswerQueuedAlways", false, false, false, true,
                    sizing::ResizeOutcome::kQueued, true},
        OutcomeCase{"HigherRights", true, true, false, true,
                    sizing::ResizeOutcome::kRefused, true},
        OutcomeCase{"ClosesAsItIsResized", true, false, true, true,
                    sizing::ResizeOutcome::kGone, true}),
    test_support::CaseName());

TEST_F(ApplySizeTest, BoundsMoveTheWindowAsWell) {
  const sizing::ResizeOutcome outcome = sizing::SetWindowBounds(
      ws, target, winsys::Point{-8, 20}, {640, 480}, sizing::ResizeWaits{});
  EXPECT_EQ(outcome, sizing::ResizeOutcome::kApplied);
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  EXPECT_EQ(ws.positionChanges[0].flags,
            winsys::kSwpNoZOrder | winsys::kSwpNoActivate);
  EXPECT_EQ(ws.Window(target).rect, (winsys::Rect{-8, 20, 632, 500}));
}

}  // namespace
