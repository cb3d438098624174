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

using keys::PlaceResult;
using keys::WindowPlace;
using selection::WindowState;
using winsys::Rect;

// Times are plain numbers handed to Settle, so nothing here really waits. kUntil is the moment
// after which a window that has not answered is reported as such.
constexpr std::uint64_t kStart = 1000;
constexpr std::uint64_t kUntil = 4000;

struct PlacesFixture {
  PlacesFixture() {
    ws.processNames[fakes::kOtherProcess] = u"notepad.exe";
    // The four windows differ only in the last letter of the title, A to D, and start from one
    // rectangle, so any difference afterwards comes from the change itself.
    for (int i = 0; i < 4; ++i)
      windows.push_back(ws.Add({.title = u"Окно " + std::u16string(1, u'A' + i),
                                .rect = {100, 50, 900, 650}}));
  }
  void Start(const std::vector<WindowPlace>& places) {
    std::vector<keys::PlaceReport> reports;
    // Names are read before the moves are queued: a window that closes on being resized could not
    // be named afterwards, yet the notice has to name it.
    for (const WindowPlace& place : places)
      reports.push_back({keys::NamesOf(ws, place.window), PlaceResult{place}});
    queued.Start(ws, u"расположение «Работа»", std::move(reports), kUntil);
  }
  // What it says then, with every notice asked for.
  std::vector<keys::Notice> Settle(std::uint64_t now) {
    return queued.Settle(ws, now, presets::Notify::kAll);
  }

  fakes::FakeWindowSystem ws;
  keys::QueuedPlaces queued;
  std::vector<winsys::Handle> windows;
};

TEST(QueuedPlacesTest, AHungProgramHoldsUpNoOtherWindowAndIsToldNotAnswering) {
  PlacesFixture f;
  // B, C and D each fail in a different way and A does not, so the notice must hold one window
  // under each outcome.
  f.ws.Window(f.windows[1]).answers = false;
  f.ws.Window(f.windows[2]).maxWidth = 500;
  f.ws.Window(f.windows[3]).closesOnResize = true;
  const Rect asked[] = {{0, 0, 640, 480},
                        {640, 0, 1280, 480},
                        {0, 480, 640, 960},
                        {640, 480, 1280, 960}};
  std::vector<WindowPlace> places;
  for (int i = 0; i < 4; ++i) places.push_back({f.windows[i], asked[i]});
  f.Start(places);
  EXPECT_EQ(f.ws.Window(f.windows[0]).rect, asked[0]) << "not held up";
  // C was asked for a width of 640 and stops at 500; its corner and height are as asked.
  EXPECT_EQ(f.ws.Window(f.windows[2]).rect, (Rect{0, 480, 500, 960}));
  EXPECT_TRUE(f.queued.Any());
  // C and D have already come to something, but nothing is told piecemeal: one notice waits for B
  // or for kUntil.
  EXPECT_TRUE(f.Settle(kStart).empty()) << "one still to answer";

  const std::vector<keys::Notice> said = f.Settle(kUntil);
  ASSERT_EQ(said.size(), 1u) << "its time passed";
  EXPECT_FALSE(f.queued.Any());
  EXPECT_EQ(said[0].title, u"Размеры окон: расположение «Работа»");
  EXPECT_EQ(said[0].text,
            u"окна на своих местах: 1 из 4\n"
            u"окно приняло другой размер или место: «Окно C» — notepad.exe\n"
            u"программа окна не отвечает; изменение размеров поставлено в "
            u"очередь: «Окно B» — notepad.exe\n"
            u"окно закрылось: «Окно D» — notepad.exe");

  // Running out of time ends only the waiting. The queued move is not withdrawn, so B still takes
  // its place when its program wakes.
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
  // Settled at kStart, well before kUntil: with no answer outstanding, the deadline does not have
  // to pass.
  const std::vector<keys::Notice> said = f.Settle(kStart);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text, u"окна на своих местах: 3 из 3");
  EXPECT_EQ(f.ws.Window(f.windows[0]).rect, normal) << "restored, placed";
  EXPECT_TRUE(f.ws.Window(f.windows[1]).maximized);
  // A minimized or maximized window is not seen at its normal box, so the box is checked in the
  // rectangle it will be restored to.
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
  // Once c is closed, this newest change has no live window left. PopLive must pass over it and
  // return the one below, or the user's undo would appear to do nothing.
  undo.PushChange({{c, {}}});
  ws.Close(c);
  const std::vector<keys::WindowPlace> change = undo.PopLive(ws);
  ASSERT_EQ(change.size(), 2u) << "the layout's, without the closed window";
  EXPECT_EQ(change[0].window, a);
  EXPECT_EQ(change[1].window, b);
  // The single Push at the bottom comes back as a change of one window, so callers handle both
  // kinds alike.
  ASSERT_EQ(undo.PopLive(ws).size(), 1u) << "the key's before it";
  EXPECT_TRUE(undo.PopLive(ws).empty());
}

}  // namespace
