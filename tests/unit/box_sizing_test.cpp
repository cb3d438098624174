// Giving a box of a window a size and a place: placed in the work area as
// the window stands once sized, measured again and corrected once, and
// read back as it is.
#include "core/sizing/box_sizing.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_window_system.h"
#include "tests/support/case_name.h"

namespace {

using fakes::FakeWindow;
using sizing::Align;
using sizing::Box;
using sizing::InWorkArea;

struct PlaceCase {
  const char* name;
  winsys::Rect work;
  base::Size box;
  InWorkArea where;
  winsys::Point corner;
};

void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

class PlaceInWorkAreaTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceInWorkAreaTest, GivesTheBoxsCorner) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(sizing::PlaceInWorkArea(c.work, c.box, c.where), c.corner);
}

constexpr winsys::Rect kWork{100, 40, 1380, 1024};  // 1280 x 984

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceInWorkAreaTest,
    ::testing::Values(
        PlaceCase{"CentreOfAnEvenRoom", kWork, {640, 480}, {}, {420, 292}},
        PlaceCase{"CentreOfAnOddRoom", kWork, {641, 481}, {}, {419, 291}},
        PlaceCase{"TopLeft",
                  kWork,
                  {640, 480},
                  {Align::kStart, Align::kStart},
                  {100, 40}},
        PlaceCase{"BottomRight",
                  kWork,
                  {640, 480},
                  {Align::kEnd, Align::kEnd},
                  {740, 544}},
        PlaceCase{"RightEdgeMiddle",
                  kWork,
                  {640, 480},
                  {Align::kEnd, Align::kCenter},
                  {740, 292}},
        // Larger than the work area on an axis: its start stays on screen.
        PlaceCase{"WiderThanTheWorkArea", kWork, {1600, 480}, {}, {100, 292}},
        PlaceCase{"LargerAtTheEnd",
                  kWork,
                  {2000, 2000},
                  {Align::kEnd, Align::kEnd},
                  {100, 40}},
        PlaceCase{"AsLargeAsItCanBe",
                  kWork,
                  {2147483647, 2147483647},
                  {},
                  {100, 40}}),
    test_support::CaseName());

// A window at 100,50, 800 x 600, its client area 16 narrower and 39 lower.
struct BoxCase {
  const char* name;
  void (*setUp)(FakeWindow& w);
  sizing::BoxRequest request;
  winsys::Rect rect;  // the window's afterwards
  base::Size size;    // the box's read back
  std::optional<winsys::Point> askedCorner;
  std::size_t resizes;
};

void PrintTo(const BoxCase& row, std::ostream* out) { *out << row.name; }

class SizeBoxTest : public ::testing::TestWithParam<BoxCase> {
 protected:
  SizeBoxTest() {
    target = ws.Add({.rect = {100, 50, 900, 650}, .border = {8, 31, 8, 8}});
    // A screen beyond the coordinates that the system keeps a window
    // within, so that a place there is carried out and clamped.
    ws.screen = {0, 0, 1 << 20, 1 << 20};
  }

  void SizesPlacesAndReadsBackAsTheRowSays() {
    const BoxCase& c = GetParam();
    if (c.setUp) c.setUp(ws.Window(target));
    const sizing::BoxResult result = sizing::SizeBox(
        ws, target, c.request, sizing::Deadline{clock, clock.now + 800});
    ASSERT_EQ(result.outcome, sizing::ResizeOutcome::kApplied);
    EXPECT_EQ(ws.Window(target).rect, c.rect);
    EXPECT_EQ(result.size, c.size);
    EXPECT_EQ(result.askedCorner, c.askedCorner);
    EXPECT_EQ(ws.positionChanges.size(), c.resizes);
    // Told once, at the end, of the client area it has then.
    winsys::Rect client;
    ASSERT_TRUE(ws.GetClientRect(target, client));
    ASSERT_FALSE(ws.sentMessages.empty());
    const fakes::SentMessage& last = ws.sentMessages.back();
    EXPECT_EQ(last.message, winsys::kWmSize);
    EXPECT_EQ(last.lParam, client.Right | (client.Bottom << 16));
    EXPECT_EQ(std::count_if(ws.sentMessages.begin(), ws.sentMessages.end(),
                            [](const fakes::SentMessage& m) {
                              return m.message == winsys::kWmSize;
                            }),
              1);
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  winsys::Handle target = 0;
};

TEST_P(SizeBoxTest, SizesPlacesAndReadsBack) {
  SizesPlacesAndReadsBackAsTheRowSays();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SizeBoxTest,
    ::testing::Values(
        BoxCase{"OuterInPlace",
                nullptr,
                {{640, 480}, Box::kOuter, {}},
                {100, 50, 740, 530},
                {640, 480},
                {},
                1},
        BoxCase{"ClientMeasuredOnce",
                nullptr,
                {{640, 480}, Box::kClient, {}},
                {100, 50, 756, 569},
                {640, 480},
                {},
                1},
        // Narrower than 700 its menu bar takes a second line: measured
        // again and corrected once.
        BoxCase{"ClientWhoseMenuWraps",
                [](FakeWindow& w) {
                  w.menuWrap = {{700, 20}};
                },
                {{640, 480}, Box::kClient, {}},
                {100, 50, 756, 589},
                {640, 480},
                {},
                2},
        // The frame did not change: what is off is the program's limit,
        // which asking again would not change.
        BoxCase{"ClientLimitedByItsProgram",
                [](FakeWindow& w) { w.maxHeight = 500; },
                {{640, 480}, Box::kClient, {}},
                {100, 50, 756, 550},
                {640, 461},
                {},
                1},
        BoxCase{"CentredAsAsked",
                nullptr,
                {{640, 480}, Box::kOuter, InWorkArea{}},
                {320, 252, 960, 732},
                {640, 480},
                winsys::Point{320, 252},
                1},
        // Asked 1600 x 1000, it takes 800 x 600: centred for that.
        BoxCase{"CentredLimited",
                [](FakeWindow& w) {
                  w.maxWidth = 800;
                  w.maxHeight = 600;
                },
                {{1600, 1000}, Box::kOuter, InWorkArea{}},
                {240, 192, 1040, 792},
                {800, 600},
                winsys::Point{240, 192},
                2},
        BoxCase{"LargerThanTheWorkArea",
                nullptr,
                {{1600, 1000}, Box::kOuter, InWorkArea{}},
                {0, 0, 1600, 1000},
                {1600, 1000},
                winsys::Point{0, 0},
                1},
        BoxCase{"VisibleAt",
                [](FakeWindow& w) {
                  w.visibleInset = winsys::Rect{7, 0, 7, 7};
                },
                {{640, 480}, Box::kVisible, winsys::Point{0, 0}},
                {-7, 0, 647, 487},
                {640, 480},
                winsys::Point{0, 0},
                1},
        // The system keeps the corner within 16-bit coordinates.
        BoxCase{"AtBeyondTheCoordinates",
                nullptr,
                {{640, 480}, Box::kOuter, winsys::Point{100000, 100000}},
                {32767, 32767, 33407, 33247},
                {640, 480},
                winsys::Point{100000, 100000},
                2}),
    test_support::CaseName());

// Two monitors side by side, at 100 % and at 150 %, the window on the
// first: a move onto the second makes it resize itself for the new scale,
// with a frame 1.5 times as thick.
class TwoScalesTest : public SizeBoxTest {
 protected:
  TwoScalesTest() {
    ws.monitors = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}, 96},
                   {{1280, 0, 3200, 1080}, {1280, 0, 3200, 1040}, 144}};
  }
};

TEST_P(TwoScalesTest, IsSizedOnceMoreForTheNewScaleAndReadBack) {
  SizesPlacesAndReadsBackAsTheRowSays();
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TwoScalesTest,
    ::testing::Values(
        // It takes 960 x 720 there, and is given 640 x 480 again.
        BoxCase{"OuterOntoTheOtherScale",
                nullptr,
                {{640, 480}, Box::kOuter, winsys::Point{1400, 100}},
                {1400, 100, 2040, 580},
                {640, 480},
                winsys::Point{1400, 100},
                2},
        // Its frame there is 12, 47, 12, 12.
        BoxCase{"ClientOntoTheOtherScale",
                nullptr,
                {{640, 480}, Box::kClient, winsys::Point{1400, 100}},
                {1400, 100, 2064, 639},
                {640, 480},
                winsys::Point{1400, 100},
                2},
        // The visible frame lies 11, 0, 11, 11 inside there: its corner
        // still at the place asked.
        BoxCase{"VisibleOntoTheOtherScale",
                [](FakeWindow& w) {
                  w.visibleInset = winsys::Rect{7, 0, 7, 7};
                },
                {{640, 480}, Box::kVisible, winsys::Point{1400, 100}},
                {1389, 100, 2051, 591},
                {640, 480},
                winsys::Point{1400, 100},
                2},
        BoxCase{"WithinItsMonitor",
                nullptr,
                {{640, 480}, Box::kOuter, winsys::Point{10, 20}},
                {10, 20, 650, 500},
                {640, 480},
                winsys::Point{10, 20},
                1},
        BoxCase{"KeepingItsSizeThere",
                [](FakeWindow& w) { w.rescales = false; },
                {{640, 480}, Box::kOuter, winsys::Point{1400, 100}},
                {1400, 100, 2040, 580},
                {640, 480},
                winsys::Point{1400, 100},
                1},
        // Once more only, then what it has: its program keeps it at most
        // 500 wide.
        BoxCase{"LimitedByItsProgramThere",
                [](FakeWindow& w) { w.maxWidth = 500; },
                {{640, 480}, Box::kOuter, winsys::Point{1400, 100}},
                {1400, 100, 1900, 580},
                {500, 480},
                winsys::Point{1400, 100},
                2},
        BoxCase{"InPlace",
                nullptr,
                {{640, 480}, Box::kOuter, {}},
                {100, 50, 740, 530},
                {640, 480},
                {},
                1}),
    test_support::CaseName());

TEST_F(SizeBoxTest, ReadsBackWhereTheBoxStands) {
  const sizing::BoxResult result = sizing::SizeBox(
      ws, target, {{640, 480}, Box::kOuter, winsys::Point{100000, 100000}},
      sizing::Deadline{clock, clock.now + 800});
  EXPECT_EQ(result.corner, (winsys::Point{32767, 32767}));
}

// The title bar (31 pixels of frame above the client area here) must keep
// some part on a monitor, or the window is sized where it stands.
TEST_F(SizeBoxTest, APlaceThatLeavesTheTitleBarOnNoMonitorIsNotCarriedOut) {
  struct Case {
    const char* what;
    winsys::Point at;
    bool moved;
  };
  const Case cases[] = {
      {"far off", {5000, 5000}, false},
      {"left of the screens", {-640, 100}, false},
      {"a column on the screen", {-639, 100}, true},
      {"the title bar above the screen", {100, -31}, false},
      {"its last row on the screen", {100, -30}, true},
      {"below the screens", {100, 1024}, false},
      {"on the second monitor", {2000, 100}, true},
  };
  ws.monitors = {{{0, 0, 1280, 1024}, {0, 0, 1280, 984}},
                 {{1280, 0, 2560, 1024}, {1280, 0, 2560, 1024}}};
  for (const Case& c : cases) {
    ws.Window(target).rect = {100, 50, 900, 650};
    const sizing::BoxResult result =
        sizing::SizeBox(ws, target, {{640, 480}, Box::kOuter, c.at},
                        sizing::Deadline{clock, clock.now + 800});
    ASSERT_EQ(result.outcome, sizing::ResizeOutcome::kApplied) << c.what;
    EXPECT_EQ(result.offScreen, !c.moved) << c.what;
    EXPECT_EQ(result.askedCorner, c.at) << c.what;
    EXPECT_EQ(result.size, (base::Size{640, 480})) << c.what;
    const winsys::Point corner = c.moved ? c.at : winsys::Point{100, 50};
    EXPECT_EQ(result.corner, corner) << c.what;
  }
}

TEST_F(SizeBoxTest, VisibleFrameWhereNoneIsReportedFallsBackToTheOuterBox) {
  const sizing::BoxResult result =
      sizing::SizeBox(ws, target, {{640, 480}, Box::kVisible, {}},
                      sizing::Deadline{clock, clock.now + 800});
  EXPECT_EQ(result.measured, Box::kOuter);
  EXPECT_EQ(ws.Window(target).rect, (winsys::Rect{100, 50, 740, 530}));
}

TEST_F(SizeBoxTest, AProgramThatDoesNotAnswerIsNeitherCorrectedNorTold) {
  ws.Window(target).answers = false;
  const sizing::BoxResult result =
      sizing::SizeBox(ws, target, {{640, 480}, Box::kClient, InWorkArea{}},
                      sizing::Deadline{clock, clock.now + 800});
  EXPECT_EQ(result.outcome, sizing::ResizeOutcome::kQueued);
  EXPECT_EQ(ws.positionChanges.size(), 1u);
  for (const fakes::SentMessage& m : ws.sentMessages)
    EXPECT_NE(m.message, winsys::kWmSize);
}

}  // namespace
