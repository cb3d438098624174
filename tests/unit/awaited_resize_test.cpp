// A resize that its caller waits for: the deadline is kept to the
// millisecond whatever the program does, the whole of it is usable, and
// Ctrl+C ends the wait at once.
#include "core/sizing/awaited_resize.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

// A program that stops answering, then answers again at `answersAtMs`
// after the start (never when 0), and perhaps stops once more right after
// it has made the resize.
struct AwaitCase {
  const char* name;
  unsigned timeoutMs;
  bool answersFirst;
  std::uint64_t answersAtMs;
  int interruptAtWait;
  sizing::ResizeOutcome outcome;
  std::uint64_t tookMs;  // the time the resize took, by the clock
};

void PrintTo(const AwaitCase& row, std::ostream* out) { *out << row.name; }

class AwaitedResizeTest : public ::testing::TestWithParam<AwaitCase> {
 protected:
  AwaitedResizeTest() { target = ws.Add({.rect = {100, 50, 400, 250}}); }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  winsys::Handle target = 0;
};

TEST_P(AwaitedResizeTest, KeepsTheDeadlineAndUsesAllOfIt) {
  const AwaitCase& c = GetParam();
  ws.Window(target).answers = c.answersFirst;
  const std::uint64_t start = clock.now;
  clock.interruptAtWait = c.interruptAtWait;
  clock.onWait = [&](int) {
    if (c.answersAtMs && clock.now - start >= c.answersAtMs &&
        !ws.Window(target).answers)
      ws.Wake(target);
  };
  const sizing::Deadline deadline{clock, start + c.timeoutMs};
  EXPECT_EQ(
      sizing::ResizeAwaited(ws, target, std::nullopt, {640, 480}, deadline),
      c.outcome);
  EXPECT_EQ(clock.now - start, c.tookMs);
  // Made only once its program answers.
  const bool made = c.outcome == sizing::ResizeOutcome::kApplied;
  EXPECT_EQ(ws.Window(target).rect == (winsys::Rect{100, 50, 740, 530}), made);
  // Queued, and awaited without ever blocking on the program.
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  EXPECT_TRUE(ws.positionChanges[0].flags & winsys::kSwpAsyncWindowPos);
  for (const fakes::SentMessage& m : ws.sentMessages) EXPECT_TRUE(m.withAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, AwaitedResizeTest,
    ::testing::Values(
        AwaitCase{"AnswersAtOnce", 5000, true, 0, -1,
                  sizing::ResizeOutcome::kApplied, 0},
        AwaitCase{"AnswersAfter25sOf40s", 40000, false, 25000, -1,
                  sizing::ResizeOutcome::kApplied, 25000},
        AwaitCase{"AnswersJustInTime", 800, false, 800, -1,
                  sizing::ResizeOutcome::kApplied, 800},
        AwaitCase{"AnswersTooLate", 800, false, 801, -1,
                  sizing::ResizeOutcome::kQueued, 800},
        AwaitCase{"NeverAnswers", 800, false, 0, -1,
                  sizing::ResizeOutcome::kQueued, 800},
        AwaitCase{"OneMillisecond", 1, false, 0, -1,
                  sizing::ResizeOutcome::kQueued, 1},
        // No wait at all: only an answer that is in already counts.
        AwaitCase{"NoTimeAnswered", 0, true, 0, -1,
                  sizing::ResizeOutcome::kApplied, 0},
        AwaitCase{"NoTimeNotAnswering", 0, false, 1, -1,
                  sizing::ResizeOutcome::kQueued, 0},
        AwaitCase{"CtrlC", 40000, false, 0, 3,
                  sizing::ResizeOutcome::kInterrupted,
                  3 * sizing::kAnswerPollMs}),
    test_support::CaseName());

class AwaitTest : public AwaitedResizeTest {};

TEST_F(AwaitTest, AnAnswerThatComesAfterTheWaitEndedIsHarmless) {
  ws.Window(target).answers = false;
  const sizing::Deadline deadline{clock, clock.now + 50};
  EXPECT_EQ(sizing::SendAndAwait(ws, target, winsys::kWmNull, 0, 0, deadline),
            sizing::Awaited::kTimedOut);
  ws.Wake(target);
  ws.DeliverAnswers();
}

TEST_F(AwaitTest, AWindowThatClosesMeanwhileIsGone) {
  ws.Window(target).answers = false;
  clock.onWait = [&](int wait) {
    if (wait == 2) ws.Close(target);
  };
  EXPECT_EQ(sizing::ResizeAwaited(ws, target, std::nullopt, {640, 480},
                                  sizing::Deadline{clock, clock.now + 800}),
            sizing::ResizeOutcome::kGone);
  EXPECT_EQ(clock.waits, 2);
}

// The answer comes with what cuts the wait short (a key pressed just as
// the program answered): the resize was made, not queued.
TEST_F(AwaitTest, AnAnswerThatCutsTheWaitShortCounts) {
  ws.Window(target).answers = false;
  clock.interruptAtWait = 2;
  clock.onWait = [&](int wait) {
    if (wait == 2) ws.Wake(target);
  };
  EXPECT_EQ(sizing::ResizeAwaited(ws, target, std::nullopt, {640, 480},
                                  sizing::Deadline{clock, clock.now + 800}),
            sizing::ResizeOutcome::kApplied);
}

// Its program destroys it as it handles the question whether it answers,
// and no answer ever comes for it: whether the wait runs out or is cut
// short, the window is gone, not waited for.
TEST_F(AwaitTest, AWindowClosedWithNoAnswerIsGone) {
  ws.answersForClosedWindows = false;
  for (const int interruptAtWait : {-1, 2}) {
    target = ws.Add({.rect = {100, 50, 400, 250}});
    ws.Window(target).answers = false;
    clock.waits = 0;
    clock.interruptAtWait = interruptAtWait;
    clock.onWait = [&](int wait) {
      if (wait == 1) ws.Close(target);
    };
    EXPECT_EQ(sizing::ResizeAwaited(ws, target, std::nullopt, {640, 480},
                                    sizing::Deadline{clock, clock.now + 800}),
              sizing::ResizeOutcome::kGone)
        << "interrupted at wait " << interruptAtWait;
  }
}

TEST_F(AwaitTest, TheNotificationCarriesTheClientAreaOnceMade) {
  ws.Window(target).border = {8, 31, 8, 8};
  const sizing::Deadline deadline{clock, clock.now + 800};
  ASSERT_EQ(sizing::ResizeAwaited(ws, target, winsys::Point{0, 0}, {640, 480},
                                  deadline),
            sizing::ResizeOutcome::kApplied);
  EXPECT_EQ(sizing::NotifyAwaited(ws, target, deadline),
            sizing::Awaited::kAnswered);
  ASSERT_EQ(ws.sentMessages.size(), 2u);
  EXPECT_EQ(ws.sentMessages[1].message, winsys::kWmSize);
  // 624 x 441.
  EXPECT_EQ(static_cast<std::uint32_t>(ws.sentMessages[1].lParam), 0x01B90270u);
}

}  // namespace
