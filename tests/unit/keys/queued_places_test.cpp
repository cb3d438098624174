// Several windows given their places at once, as a layout and its undo give
// them, over the fake window system: each window's moves are queued without
// a wait, a program that does not answer holds up no other window, and what
// each came to is told once all have answered or the time has passed; undo
// takes such a change back in one step.
#include "keys/queued_places.h"

#include <gtest/gtest.h>

#include "keys/undo_stack.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using keys::PlaceAsked;
using keys::PlaceResult;
using selection::WindowState;
using sizing::ResizeOutcome;
using winsys::Rect;

constexpr std::uint64_t kStart = 1000;
constexpr std::uint64_t kUntil = 4000;

struct PlacesFixture {
  PlacesFixture() {
    for (int i = 0; i < 4; ++i)
      windows.push_back(ws.Add({.title = u"Окно " + std::u16string(1, u'A' + i),
                                .rect = {100, 50, 900, 650}}));
  }
  // Starts the run; what it was told lands in `told`.
  void Start(const std::vector<PlaceAsked>& places) {
    queued.Start(ws, places, kUntil, [this](std::vector<PlaceResult> results) {
      told = std::move(results);
      return std::optional<keys::Notice>(keys::Notice{u"told", u""});
    });
  }

  fakes::FakeWindowSystem ws;
  keys::QueuedPlaces queued;
  std::vector<winsys::Handle> windows;
  std::optional<std::vector<PlaceResult>> told;
};

TEST(QueuedPlacesTest, AHungProgramHoldsUpNoOtherWindowAndIsToldNotAnswering) {
  PlacesFixture f;
  f.ws.Window(f.windows[1]).answers = false;
  f.ws.Window(f.windows[2]).maxWidth = 500;
  f.ws.Window(f.windows[3]).closesOnResize = true;
  const Rect asked[] = {{0, 0, 640, 480},
                        {640, 0, 1280, 480},
                        {0, 480, 640, 960},
                        {640, 480, 1280, 960}};
  std::vector<PlaceAsked> places;
  for (int i = 0; i < 4; ++i) places.push_back({f.windows[i], asked[i]});
  f.Start(places);
  EXPECT_EQ(f.ws.Window(f.windows[0]).rect, asked[0]) << "not held up";
  EXPECT_TRUE(f.queued.Any());
  EXPECT_TRUE(f.queued.Settle(f.ws, kStart).empty()) << "one still to answer";
  EXPECT_FALSE(f.told);

  EXPECT_EQ(f.queued.Settle(f.ws, kUntil).size(), 1u) << "its time passed";
  ASSERT_TRUE(f.told);
  EXPECT_FALSE(f.queued.Any());
  const std::vector<PlaceResult>& results = *f.told;
  ASSERT_EQ(results.size(), 4u);
  struct Expected {
    ResizeOutcome outcome;
    bool taken;
  };
  const Expected expected[] = {{ResizeOutcome::kApplied, true},
                               {ResizeOutcome::kQueued, false},
                               {ResizeOutcome::kApplied, false},
                               {ResizeOutcome::kGone, false}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(results[i].outcome, expected[i].outcome) << i;
    EXPECT_EQ(results[i].taken, expected[i].taken) << i;
  }
  EXPECT_EQ(results[2].got, (Rect{0, 480, 500, 960})) << "read back";

  f.ws.Wake(f.windows[1]);
  EXPECT_EQ(f.ws.Window(f.windows[1]).rect, asked[1]) << "once it answers";
}

TEST(QueuedPlacesTest, TellsAtOnceOnceEveryProgramHasAnsweredAndPutsStates) {
  PlacesFixture f;
  f.ws.ShowAs(f.windows[0], winsys::ShowState::kMaximized);
  f.ws.ShowAs(f.windows[1], winsys::ShowState::kMinimized);
  const Rect normal{10, 20, 410, 320};
  f.Start({{f.windows[0], normal, WindowState::kNormal},
           {f.windows[1], normal, WindowState::kMaximized},
           {f.windows[2], normal, WindowState::kMinimized}});
  EXPECT_EQ(f.queued.Settle(f.ws, kStart).size(), 1u);
  ASSERT_TRUE(f.told);
  for (const PlaceResult& result : *f.told)
    EXPECT_TRUE(result.taken) << static_cast<int>(result.asked.state);
  EXPECT_EQ(f.ws.Window(f.windows[0]).rect, normal) << "restored, placed";
  EXPECT_TRUE(f.ws.Window(f.windows[1]).maximized);
  EXPECT_EQ(f.ws.Window(f.windows[1]).restored, normal);
  EXPECT_TRUE(f.ws.Window(f.windows[2]).minimized);
  EXPECT_EQ(f.ws.Window(f.windows[2]).restored, normal);
}

TEST(UndoStackTest, AChangeOfSeveralWindowsComesBackInOneStepWithoutTheClosed) {
  fakes::FakeWindowSystem ws;
  const winsys::Handle a = ws.Add({.title = u"A"});
  const winsys::Handle b = ws.Add({.title = u"B"});
  const winsys::Handle c = ws.Add({.title = u"C"});
  keys::UndoStack undo;
  undo.Push({a, {0, 0, 10, 10}});
  undo.PushChange({{a, {1, 1, 11, 11}}, {b, {2, 2, 12, 12}}, {c, {}}});
  undo.PushChange({{c, {}}});
  ws.Close(c);
  const std::vector<keys::UndoEntry> change = undo.PopLive(ws);
  ASSERT_EQ(change.size(), 2u) << "the layout's, without the closed window";
  EXPECT_EQ(change[0].window, a);
  EXPECT_EQ(change[1].window, b);
  ASSERT_EQ(undo.PopLive(ws).size(), 1u) << "the key's before it";
  EXPECT_TRUE(undo.PopLive(ws).empty());
}

}  // namespace
