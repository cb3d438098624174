#include "core/sizing/apply_size.h"

#include <gtest/gtest.h>

#include "app/apply_button.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

// Compared as a whole, so a missing or an extra flag fails the test. As the position is not to
// change, the x and y of a position change are not compared.
constexpr unsigned kInPlace =
    winsys::kSwpNoMove | winsys::kSwpNoZOrder | winsys::kSwpNoActivate;

// One target window, chosen, at 100,50 and 300 x 200, its client area 16
// narrower and 39 lower than its outer box.
class ApplySizeTest : public ::testing::Test {
 protected:
  ApplySizeTest() {
    // The border takes 8 + 8 = 16 off the width and 31 + 8 = 39 off the height, which is where the
    // packed client areas below come from.
    target = ws.Add({.title = u"Target",
                     .rect = {100, 50, 400, 250},
                     .border = {8, 31, 8, 8}});
    // Kept apart from `target`, so that a test can clear the choice and still look at the window.
    chosen = target;
  }

  // The apply button pressed with the chosen window and the two texts.
  void Press() {
    main_window::ApplySizeFields(ws, chosen, width, height, lessTaskbar, waits);
  }

  // The size asked of the target, then the notification with the packed
  // client area.
  void ExpectResized(int w, int h, std::uint32_t packed) {
    // The counts are asserted before the lists are indexed. A failed ASSERT leaves only this
    // helper, and the calling test goes on. Position changes and messages are recorded in separate
    // lists, so the order between the two kinds is not checked here.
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
    // The width is in the low 16 bits and the height in the high 16: 784 x 561 is 0x0310 and
    // 0x0231, packed as 0x02310310. The cast keeps the low 32 bits, so the sign of a wider lParam
    // plays no part in the comparison.
    EXPECT_EQ(static_cast<std::uint32_t>(size.lParam), packed);
  }

  void ExpectUntouched() {
    // A refusal must come before the first kWmNull, not just before the resize.
    EXPECT_TRUE(ws.positionChanges.empty());
    EXPECT_TRUE(ws.sentMessages.empty());
  }

  fakes::FakeWindowSystem ws;
  std::u16string width = u"800";
  std::u16string height = u"600";
  bool lessTaskbar = false;
  // As default-constructed unless a test sets its own limits.
  sizing::ResizeWaits waits;
  winsys::Handle target = 0;
  winsys::Handle chosen = 0;
};

TEST_F(ApplySizeTest, ResizesInPlaceThenTellsTheClientAreaItHas) {
  Press();
  // 784 x 561: the client area of an outer box of 800 x 600.
  ExpectResized(800, 600, 0x02310310u);
  // The corner stays at 100,50, so the far edges are 100 + 800 and 50 + 600.
  EXPECT_EQ(ws.Window(target).rect, (winsys::Rect{100, 50, 900, 650}));
}

TEST_F(ApplySizeTest, TheNotificationTellsWhatTheProgramLetTheWindowTake) {
  // The fake stops the window at 500 wide. The size asked is still 800, but the notification must
  // carry 500 - 16 = 484, so it has to come from the window after the resize and not from the
  // fields.
  ws.Window(target).maxWidth = 500;
  Press();
  // 484 x 561.
  ExpectResized(800, 600, 0x023101E4u);
}

struct TaskbarCase {
  const char* name;
  const char16_t* width;
  const char16_t* height;
  // What is taken off is bottom less top, whichever edge the bar is on: the upright bar, 60 wide
  // and 1024 high, takes 1024 off 1100 and leaves 76.
  winsys::Rect taskbar;
  int expectedWidth;
  // May be zero or negative, as the result is not clamped: 30 less a bar of 40 is -10. The lowest
  // int less 1 wraps round to 2147483647.
  int expectedHeight;
  // A negative side is packed as its low 16 bits: a height of -10 leaves a client height of -49,
  // which is 0xFFCF. A width of 70000 leaves 69984, of which 4448, or 0x1160, remains.
  std::uint32_t packedClient;
};

// GoogleTest finds this by the type of the parameter and prints the name of the row in a failure
// instead of its bytes.
void PrintTo(const TaskbarCase& row, std::ostream* out) { *out << row.name; }

class TaskbarTest : public ApplySizeTest,
                    public ::testing::WithParamInterface<TaskbarCase> {};

TEST_P(TaskbarTest, TickedBoxTakesTheTaskbarHeightOff) {
  const TaskbarCase& c = GetParam();
  width = c.width;
  height = c.height;
  // The only fixture field besides the two texts that these rows need; without it the bar would
  // not count.
  lessTaskbar = true;
  ws.taskbar = c.taskbar;
  Press();
  ExpectResized(c.expectedWidth, c.expectedHeight, c.packedClient);
}

// Each client area is the outer size less 16 x 39, packed modulo 65536.
INSTANTIATE_TEST_SUITE_P(Taskbars, TaskbarTest,
                         ::testing::Values(TaskbarCase{"Bottom40",
                                                       u"1024",
                                                       u"768",
                                                       {0, 984, 1280, 1024},
                                                       1024,
                                                       728,
                                                       0x02B103F0u},
                                           TaskbarCase{"UprightLeftBar",
                                                       u"500",
                                                       u"1100",
                                                       {0, 0, 60, 1024},
                                                       500,
                                                       76,
                                                       0x002501E4u},
                                           TaskbarCase{"TallerThanHeight",
                                                       u"300",
                                                       u"30",
                                                       {0, 984, 1280, 1024},
                                                       300,
                                                       -10,
                                                       0xFFCF011Cu},
                                           TaskbarCase{"AsHighAsHeight",
                                                       u"300",
                                                       u"40",
                                                       {0, 984, 1280, 1024},
                                                       300,
                                                       0,
                                                       0xFFD9011Cu},
                                           TaskbarCase{"WrapsAround",
                                                       u"1",
                                                       u"-2147483648",
                                                       {0, 0, 0, 1},
                                                       1,
                                                       2147483647,
                                                       0xFFD8FFF1u},
                                           TaskbarCase{"WidthAbove65535",
                                                       u"70000",
                                                       u"100",
                                                       {0, 0, 0, 0},
                                                       70000,
                                                       100,
                                                       0x003D1160u}),
                         test_support::CaseName());

TEST_F(ApplySizeTest, UnknownTaskbarCountsAsZero) {
  // The box is ticked but the query fails, so the outcome must be the same as with the box left
  // clear: 600 stays 600 and the resize is still made.
  ws.taskbarKnown = false;
  lessTaskbar = true;
  Press();
  ExpectResized(800, 600, 0x02310310u);
}

TEST_F(ApplySizeTest, PastedHexWidthAndOversizeValuesPassUnchanged) {
  // A leading $ marks hexadecimal: 0x500 is 1280. The client height of 69961 does not fit 16 bits,
  // so 69961 - 65536 = 4425, or 0x1149, is packed, while the resize itself is asked with the full
  // 70000.
  width = u"$500";
  height = u"70000";
  Press();
  // 1264 x 69961.
  ExpectResized(1280, 70000, 0x114904F0u);
}

struct RefusedCase {
  const char* name;
  // False clears the chosen handle to 0, though the window itself still stands.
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
  // Each row departs from the fixture's working press in one respect only, so a row that fails
  // points to the one check that let it through.
  if (!c.chosen) chosen = 0;
  width = c.width;
  height = c.height;
  if (c.hidden) ws.Window(target).visible = false;
  if (c.closed) ws.Close(target);
  Press();
  ExpectUntouched();
}

// 2147483648 is one above the largest int and is refused, whereas -2147483648, the smallest, is
// accepted in the taskbar rows.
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

// The notification's kind is the state that the window is in.
struct StateCase {
  const char* name;
  bool minimized;
  bool maximized;
  // The wParam expected with kWmSize: 0 for restored, 1 for minimised and 2 for maximised, as
  // Windows defines them.
  std::uintptr_t kind;
};

void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }

class NotificationStateTest : public ApplySizeTest,
                              public ::testing::WithParamInterface<StateCase> {
};

TEST_P(NotificationStateTest, TellsTheStateTheWindowIsIn) {
  fakes::FakeWindow& w = ws.Window(target);
  w.minimized = GetParam().minimized;
  w.maximized = GetParam().maximized;
  Press();
  // Asserted first, since the second message is looked into below; the first is the kWmNull.
  ASSERT_EQ(ws.sentMessages.size(), 2u);
  EXPECT_EQ(ws.sentMessages[1].message, winsys::kWmSize);
  EXPECT_EQ(ws.sentMessages[1].wParam, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(
    States, NotificationStateTest,
    ::testing::Values(StateCase{"Normal", false, false, 0},
                      StateCase{"Minimised", true, false, 1},
                      StateCase{"Maximised", false, true, 2}),
    test_support::CaseName());

TEST_F(ApplySizeTest, AProgramThatDoesNotAnswerIsToldOnlyOnceItHasResized) {
  // Set before the press, because whether the program answers decides how the resize is sent.
  ws.Window(target).answers = false;
  Press();
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  // With the asynchronous flag the request is posted to the window's thread, so the caller does
  // not wait for a program that hangs.
  EXPECT_EQ(ws.positionChanges[0].flags, kInPlace | winsys::kSwpAsyncWindowPos);
  // Asked to answer once it has made the resize; nothing told yet.
  ASSERT_EQ(ws.sentMessages.size(), 2u);
  EXPECT_EQ(ws.sentMessages[1].message, winsys::kWmNull);
  EXPECT_TRUE(ws.sentMessages[1].withAnswer);
  // Nothing has been answered yet, so this delivery must not set off the notification.
  ws.DeliverAnswers();
  EXPECT_EQ(ws.sentMessages.size(), 2u);

  // From here on the program answers: the queued resize has taken effect and the delivery that
  // follows brings the notification, with the same client area as in the prompt case.
  ws.Wake(target);
  ws.DeliverAnswers();
  EXPECT_EQ(ws.Window(target).rect, (winsys::Rect{100, 50, 900, 650}));
  ASSERT_EQ(ws.sentMessages.size(), 3u);
  EXPECT_EQ(ws.sentMessages[2].message, winsys::kWmSize);
  EXPECT_EQ(static_cast<std::uint32_t>(ws.sentMessages[2].lParam), 0x02310310u);
  // An answer counts once: delivering again must not send a second kWmSize.
  ws.DeliverAnswers();
  EXPECT_EQ(ws.sentMessages.size(), 3u);
}

TEST_F(ApplySizeTest, AWindowThatClosesBeforeItsProgramAnswersIsNotTold) {
  ws.Window(target).answers = false;
  Press();
  ws.Close(target);
  ws.DeliverAnswers();
  // Only the two kWmNull messages; no kWmSize goes to a handle whose window has closed.
  EXPECT_EQ(ws.sentMessages.size(), 2u);
}

// Each message waits its own limit, in order, whatever the program does.
struct LimitCase {
  const char* name;
  bool answers;
  std::vector<unsigned> messages;  // each message sent, in order
  std::vector<unsigned> limits;    // the limit each waited; 0: none
};

void PrintTo(const LimitCase& row, std::ostream* out) { *out << row.name; }

class LimitTest : public ApplySizeTest,
                  public ::testing::WithParamInterface<LimitCase> {};

TEST_P(LimitTest, EachMessageWaitsItsOwnLimit) {
  const LimitCase& c = GetParam();
  ws.Window(target).answers = c.answers;
  // Two different limits, so that swapping them would show: the first is for the kWmNull, the
  // second for the kWmSize.
  waits = {1000, 2000};
  Press();
  // Without this the last message of the silent row would never be sent. For a program that
  // answers there is nothing to wake.
  if (!c.answers) ws.Wake(target);
  ws.DeliverAnswers();
  std::vector<unsigned> messages, limits;
  for (const fakes::SentMessage& m : ws.sentMessages) {
    messages.push_back(m.message);
    // A message sent with an answer to come later does not hold up the caller, so it is entered as
    // 0 whatever its recorded time is.
    limits.push_back(m.withAnswer ? 0 : m.timeoutMs);
  }
  EXPECT_EQ(messages, c.messages);
  EXPECT_EQ(limits, c.limits);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, LimitTest,
    ::testing::Values(
        LimitCase{
            "Answers", true, {winsys::kWmNull, winsys::kWmSize}, {1000, 2000}},
        LimitCase{"DoesNotAnswer",
                  false,
                  {winsys::kWmNull, winsys::kWmNull, winsys::kWmSize},
                  {1000, 0, 2000}}),
    test_support::CaseName());

// What became of the resize, for a caller that reports it.
struct OutcomeCase {
  const char* name;
  bool answers;
  // The program answers but the resize is turned down, which must be told apart from a program
  // that does not answer.
  bool refuses;
  // The window is gone by the time the resize returns, although it stood when the resize was
  // asked.
  bool closes;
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
  // Called directly, because Press drops the result. No limits are given, so the function's
  // default ones apply.
  EXPECT_EQ(sizing::SetWindowSize(ws, target, {800, 600}), c.outcome);
  // One attempt is made in every row, even where it is refused or the window closes; nothing is
  // tried again.
  ASSERT_EQ(ws.positionChanges.size(), 1u);
  EXPECT_EQ((ws.positionChanges[0].flags & winsys::kSwpAsyncWindowPos) != 0,
            c.queued);
}

// Only the row whose program does not answer expects the asynchronous flag; the refused and the
// closing window are resized directly, which is how their outcome can be known at once.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeTest,
    ::testing::Values(OutcomeCase{"Answers", true, false, false,
                                  sizing::ResizeOutcome::kApplied, false},
                      OutcomeCase{"DoesNotAnswer", false, false, false,
                                  sizing::ResizeOutcome::kQueued, true},
                      OutcomeCase{"HigherRights", true, true, false,
                                  sizing::ResizeOutcome::kRefused, false},
                      OutcomeCase{"ClosesAsItIsResized", true, false, true,
                                  sizing::ResizeOutcome::kGone, false}),
    test_support::CaseName());

}  // namespace
