// The wait for the windows to settle before a layout is restored on its
// own, over the fake window system and clock: moves keep it waiting, a
// quiet time ends it, the limit ends it whatever the windows do.
#include "keys/settle_wait.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_window_system.h"

namespace {

constexpr unsigned kQuiet = 500;
constexpr unsigned kLimit = 3000;
constexpr unsigned kEvery = keys::SettleWait::kLookEveryMs;

struct SettleFixture {
  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  keys::SettleWait wait{ws, clock, kQuiet, kLimit};
  winsys::Handle window =
      ws.Add({.title = u"Окно", .rect = {100, 50, 500, 350}});

  // Looks every kEvery ms, `change` at each look's time since the start
  // (before the look), until the wait is over; how long it lasted.
  std::uint64_t WaitWith(const std::function<void(std::uint64_t)>& change) {
    const std::uint64_t start = clock.now;
    wait.Start();
    for (int look = 0; look < 1000; ++look) {
      clock.now += kEvery;
      change(clock.now - start);
      if (wait.Look()) return clock.now - start;
    }
    ADD_FAILURE() << "never over";
    return 0;
  }
  void MoveBy(int dx) {
    winsys::Rect& rect = ws.Window(window).rect;
    rect.Left += dx;
    rect.Right += dx;
  }
};

TEST(SettleWaitTest, EndsOnceNoWindowHasMovedForTheQuietTimeWithinTheLimit) {
  struct Case {
    const char* what;
    // What happens to the windows at that time since the start.
    std::function<void(SettleFixture&, std::uint64_t)> change;
    std::uint64_t lasts;
  };
  const Case cases[] = {
      {"nothing moves", [](SettleFixture&, std::uint64_t) {}, kQuiet},
      {"moves until 1000 ms",
       [](SettleFixture& f, std::uint64_t t) {
         if (t <= 1000) f.MoveBy(1);
       },
       1000 + kQuiet},
      {"a move at 300 ms only",
       [](SettleFixture& f, std::uint64_t t) {
         if (t == 300) f.MoveBy(5);
       },
       300 + kQuiet},
      {"a window opens at 400 ms",
       [](SettleFixture& f, std::uint64_t t) {
         if (t == 400) f.ws.Add({.title = u"Новое", .rect = {0, 0, 10, 10}});
       },
       400 + kQuiet},
      {"a window closes at 200 ms",
       [](SettleFixture& f, std::uint64_t t) {
         if (t == 200) f.ws.Close(f.window);
       },
       200 + kQuiet},
      {"a retitle alone is no move",
       [](SettleFixture& f, std::uint64_t t) {
         f.ws.Window(f.window).title = u"Окно " + std::u16string(t / 100, u'*');
       },
       kQuiet},
      {"moves for ever: the limit",
       [](SettleFixture& f, std::uint64_t) { f.MoveBy(1); }, kLimit},
  };
  for (const Case& c : cases) {
    SettleFixture f;
    EXPECT_EQ(f.WaitWith([&](std::uint64_t t) { c.change(f, t); }), c.lasts)
        << c.what;
    EXPECT_FALSE(f.wait.Waiting()) << c.what;
  }
}

// A second change of the display, while the windows settle from the first,
// makes the wait quiet again from then, but keeps the first limit: a storm
// of changes never holds the restore off for longer.
TEST(SettleWaitTest, AStartMeanwhileWaitsQuietAgainButKeepsTheFirstLimit) {
  SettleFixture f;
  f.wait.Start();
  f.clock.now += 400;
  EXPECT_FALSE(f.wait.Look());
  f.wait.Start();
  f.clock.now += 400;
  EXPECT_FALSE(f.wait.Look()) << "quiet again from the second start";
  f.clock.now += 100;
  EXPECT_TRUE(f.wait.Look());

  f.wait.Start();
  const std::uint64_t second = f.clock.now;
  while (f.clock.now - second < kLimit - kEvery) {
    f.clock.now += kEvery;
    f.MoveBy(1);
    ASSERT_FALSE(f.wait.Look()) << f.clock.now - second;
    f.wait.Start();  // change after change
  }
  f.clock.now += kEvery;
  EXPECT_TRUE(f.wait.Look()) << "the limit of the first of them";
  EXPECT_FALSE(f.wait.Look()) << "over: a look starts nothing";
}

}  // namespace
