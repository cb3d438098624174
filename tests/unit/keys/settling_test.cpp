// A rule's settling time over the fake window system: a window that its
// program puts back to its own size after the rule sized it is sized
// again, up to three applications; its user's changes (input held, a move
// or size loop, a key or another of this utility's programs, a state of its
// own) end the watch; so do the time, a window closed and settle = 0.
#include "keys/settling.h"

#include <gtest/gtest.h>

#include "keys/rule_watch.h"
#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_registrar.h"
#include "tests/fakes/fake_user_input.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using keys::WindowEvent;
using winsys::Handle;
using winsys::Rect;

constexpr winsys::ProcessId kProgram = 2;
constexpr Rect kOpened{100, 50, 900, 650};  // the program's own, 800 x 600
constexpr Rect kSized{100, 50, 740, 530};   // the rule's, 640 x 480
constexpr Rect kDragged{100, 50, 1000, 700};
constexpr Rect kMovedOnly{300, 250, 940, 730};  // the rule's size elsewhere

presets::Preset Sized(std::u16string name, int width, int height) {
  presets::Preset preset;
  preset.name = std::move(name);
  preset.sizes = {{{width, false}, {height, false}}};
  return preset;
}

class SettlingTest : public ::testing::Test {
 protected:
  SettlingTest() {
    ws.processNames = {{kProgram, u"restless.exe"}};
    settings.presets = {Sized(u"small", 640, 480), Sized(u"wide", 900, 650)};
    presets::Rule rule;
    rule.name = u"Окно";
    rule.preset = u"small";
    rule.process = u"restless";
    settings.rules = {rule};
  }

  void Load() {
    resident.Load(settings, u"C:\\sizer.ini");
    watch.Load(settings);
  }

  Handle Open(bool answers = true) {
    const Handle h = ws.Add({.title = u"Окно",
                             .process = kProgram,
                             .rect = kOpened,
                             .answers = answers});
    said = watch.OnEvent(WindowEvent::kCreated, h);
    opened = clock.now;
    return h;
  }

  // Lets time pass to `ms` after the opening, the timer's looks made on
  // the way.
  void PassTo(std::uint64_t ms) {
    while (clock.now < opened + ms) {
      const std::optional<unsigned> next = watch.NextLookInMs();
      clock.now = std::min(opened + ms, clock.now + next.value_or(ms));
      Look();
    }
  }

  void Look() {
    for (keys::Notice& notice : watch.LookAgain()) said.push_back(notice);
  }

  int RuleSizings(Handle h) {
    int count = 0;
    for (const fakes::PositionChange& change : ws.positionChanges)
      count += change.h == h && change.width == 640 && change.height == 480;
    return count;
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  fakes::FakeUserInput input;
  fakes::FakeRegistrar keys;
  keys::Resident resident{ws, keys};
  keys::RuleWatch watch{ws, input, resident, clock, 1000};
  presets::Settings settings;
  std::vector<keys::Notice> said;
  std::uint64_t opened = 0;
};

// What happens to the window, and when after it opened.
enum class Act {
  kProgramPutsBack,   // its program gives it its own size again
  kProgramMovesIt,    // the rule's size kept, another place
  kProgramMinimises,  // a state of its own
  kUserDragsHeld,     // a button held, as while a frame is dragged
  kUserInMoveSize,    // the move or size loop, as from the window's menu
  kOurKey,            // a key of sizer-keys gives it another preset
  kOtherFrontEnd,     // sizer-cli says it sizes it, and does
  kClosed,
};

struct Step {
  std::uint64_t atMs;
  Act act;
};

struct Case {
  const char* what;
  std::int32_t settleMs;
  std::vector<Step> steps;
  Rect endsAt;
  int ruleSizings;  // the first one included
  bool givenUp;
};

TEST_F(SettlingTest, ARestlessWindowEndsAtTheRulesSizeUnlessItsUserChangesIt) {
  constexpr Act kBack = Act::kProgramPutsBack;
  const Case cases[] = {
      {"puts back once", presets::kSettleMs, {{300, kBack}}, kSized, 2, false},
      {"puts back twice",
       presets::kSettleMs,
       {{300, kBack}, {1500, kBack}},
       kSized,
       3,
       false},
      {"fights: given up after three, and left so",
       presets::kSettleMs,
       {{300, kBack}, {600, kBack}, {900, kBack}, {1200, kBack}},
       kOpened,
       3,
       true},
      {"puts back once the time is up",
       presets::kSettleMs,
       {{3000, kBack}},
       kOpened,
       1,
       false},
      {"settle = 0: sized once", 0, {{300, kBack}}, kOpened, 1, false},
      {"a longer settle", 10000, {{9000, kBack}}, kSized, 2, false},
      {"only moved: its size is the rule's",
       presets::kSettleMs,
       {{300, Act::kProgramMovesIt}},
       kMovedOnly,
       1,
       false},
      {"minimised by its program",
       presets::kSettleMs,
       {{300, Act::kProgramMinimises}},
       fakes::kMinimizedRect,
       1,
       false},
      // Each user's change ends the watch: the program's change after it
      // stands too.
      {"dragged with the button held",
       presets::kSettleMs,
       {{300, Act::kUserDragsHeld}, {1000, kBack}},
       kOpened,
       1,
       false},
      {"in its move or size loop",
       presets::kSettleMs,
       {{300, Act::kUserInMoveSize}, {1000, kBack}},
       kOpened,
       1,
       false},
      {"a key of ours",
       presets::kSettleMs,
       {{300, Act::kOurKey}, {1000, kBack}},
       kOpened,
       1,
       false},
      {"sizer-cli",
       presets::kSettleMs,
       {{300, Act::kOtherFrontEnd}, {1000, kBack}},
       kOpened,
       1,
       false},
      {"closed", presets::kSettleMs, {{300, Act::kClosed}}, {}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings.rules[0].settleMs = c.settleMs;
    Load();
    ws.positionChanges.clear();
    const Handle h = Open();
    ASSERT_EQ(ws.Window(h).rect, kSized);
    for (const Step& step : c.steps) {
      PassTo(step.atMs);
      fakes::FakeWindow& window = ws.Window(h);
      switch (step.act) {
        case Act::kProgramPutsBack:
          window.rect = kOpened;
          break;
        case Act::kProgramMovesIt:
          window.rect = kMovedOnly;
          break;
        case Act::kProgramMinimises:
          window.minimized = true;
          window.rect = fakes::kMinimizedRect;
          break;
        case Act::kUserDragsHeld:
          input.held = true;
          window.rect = kDragged;
          Look();
          input.held = false;
          break;
        case Act::kUserInMoveSize:
          input.movingOrSizing.insert(h);
          window.rect = kDragged;
          Look();
          input.movingOrSizing.clear();
          break;
        case Act::kOurKey:
          resident.Apply(h, settings.presets[1], {clock, clock.now + 1000});
          break;
        case Act::kOtherFrontEnd:
          watch.OnEvent(WindowEvent::kUserSizing, h);
          window.rect = kDragged;
          break;
        case Act::kClosed:
          ws.Close(h);
          break;
      }
    }
    PassTo(c.settleMs + 1000);
    if (c.steps.back().act != Act::kClosed) {
      EXPECT_EQ(ws.Window(h).rect, c.endsAt);
    }
    EXPECT_EQ(RuleSizings(h), c.ruleSizings);
    int givenUp = 0;
    for (const keys::Notice& notice : said)
      if (notice.text.find(u"оставило окно") != std::u16string::npos) {
        ++givenUp;
        EXPECT_EQ(notice.title, u"«Окно» — restless.exe");
        EXPECT_NE(notice.text.find(u"программа restless.exe"),
                  std::u16string::npos);
        EXPECT_NE(notice.text.find(u"правило «Окно»"), std::u16string::npos);
      }
    EXPECT_EQ(givenUp, c.givenUp ? 1 : 0) << "one notice for a fighter";
    EXPECT_FALSE(watch.NextLookInMs()) << "nothing looked at any more";
    said.clear();
  }
}

// Between changes a look costs one rectangle query, and only during a
// settling time; where the system tells of changes, the timer only ends
// the time.
TEST_F(SettlingTest, LooksCostOneRectangleQueryAndOnlyWhileSettling) {
  Load();
  EXPECT_FALSE(watch.NextLookInMs()) << "nothing to look at before";
  const Handle h = Open();
  EXPECT_EQ(watch.NextLookInMs(), keys::Settling::kLookEveryMs);
  const int before = ws.rectQueries;
  Look();
  EXPECT_EQ(ws.rectQueries - before, 1);

  watch.OnEvent(WindowEvent::kMoved, h);  // its own resize, told of
  EXPECT_EQ(watch.NextLookInMs(), presets::kSettleMs - (clock.now - opened));
  const int told = ws.rectQueries;
  Look();
  EXPECT_EQ(ws.rectQueries, told) << "not looked at by the timer once told";
  ws.Window(h).rect = kOpened;
  watch.OnEvent(WindowEvent::kMoved, h);
  EXPECT_EQ(ws.Window(h).rect, kSized) << "sized again as it is told";

  clock.now = opened + presets::kSettleMs;
  Look();
  EXPECT_FALSE(watch.NextLookInMs());
  ws.Window(h).rect = kOpened;
  watch.OnEvent(WindowEvent::kMoved, h);
  EXPECT_EQ(ws.Window(h).rect, kOpened) << "the time is up";
}

// A program that does not answer has the rule's resize queued: its box is
// known once it answers, and a look meanwhile does not take the box it has
// until then for a change of its program's.
TEST_F(SettlingTest, AQueuedResizeIsAwaitedBeforeItsBoxCounts) {
  Load();
  const Handle h = Open(false);
  EXPECT_EQ(ws.Window(h).rect, kOpened);
  PassTo(200);
  ws.Wake(h);
  ws.DeliverAnswers();
  EXPECT_EQ(ws.Window(h).rect, kSized);
  PassTo(400);
  EXPECT_EQ(RuleSizings(h), 1) << "not applied again for its queued resize";
  ws.Window(h).rect = kOpened;
  PassTo(500);
  EXPECT_EQ(ws.Window(h).rect, kSized);
}

}  // namespace
