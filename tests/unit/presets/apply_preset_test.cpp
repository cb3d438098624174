// Giving a window a preset: its box and place, cycling by what the window
// has, percentages of the work area, the taskbar and the restore.
#include "core/presets/apply_preset.h"

#include <gtest/gtest.h>

#include "tests/fakes/fake_clock.h"
#include "tests/fakes/fake_window_system.h"

namespace {

using presets::Preset;
using presets::SizeSpec;
using sizing::Box;
using sizing::ResizeOutcome;
using winsys::Rect;

// The flag beside each number is false for pixels and true for a percentage of the work area.
SizeSpec Pixels(std::int32_t w, std::int32_t h) {
  return {{w, false}, {h, false}};
}

// The defaults describe the plainest preset: outer size, position kept, no taskbar deduction, and
// a maximised window restored first.
Preset Made(std::vector<SizeSpec> sizes, Box box = Box::kOuter,
            sizing::Placement place = {}, bool lessTaskbar = false,
            bool restore = true) {
  Preset preset;
  preset.sizes = std::move(sizes);
  preset.box = box;
  preset.place = place;
  preset.lessTaskbar = lessTaskbar;
  preset.restore = restore;
  return preset;
}

using sizing::Align;
using sizing::InWorkArea;

class ApplyPresetTest : public ::testing::Test {
 protected:
  // A window at 100,50, 800 x 600, its client area 16 narrower and 39
  // lower; a work area of 1280 x 984 above a taskbar of 40.
  ApplyPresetTest() {
    // The border takes 8 + 8 = 16 from the width and 31 + 8 = 39 from the height, which gives a
    // client area of 784 x 561.
    target = ws.Add({.rect = {100, 50, 900, 650}, .border = {8, 31, 8, 8}});
  }

  presets::PresetResult Apply(const Preset& preset) {
    return presets::ApplyPreset(ws, target, preset, {clock, clock.now + 800});
  }

  fakes::FakeWindowSystem ws;
  fakes::FakeClock clock;
  winsys::Handle target = 0;
};

TEST_F(ApplyPresetTest, SizesTheBoxAndPlacesItAsThePresetSays) {
  struct Case {
    const char* what;
    Preset preset;
    Rect rect;
  };
  // Client 640 x 480 needs an outer 656 x 519, hence 756 and 569. Centring leaves (1280 - 640) / 2
  // = 320 and (984 - 480) / 2 = 252. The full height of 984 counted from a kept top of 50 ends at
  // 1034, past the work area, because keeping the place does not shift the window. The taskbar row
  // asks for 480 - 40 = 440.
  const Case cases[] = {
      {"outer, kept in place", Made({Pixels(640, 480)}), {100, 50, 740, 530}},
      {"client, kept in place",
       Made({Pixels(640, 480)}, Box::kClient),
       {100, 50, 756, 569}},
      {"centred",
       Made({Pixels(640, 480)}, Box::kOuter,
            InWorkArea{Align::kCenter, Align::kCenter}),
       {320, 252, 960, 732}},
      {"at a point",
       Made({Pixels(640, 480)}, Box::kOuter, winsys::Point{7, 9}),
       {7, 9, 647, 489}},
      {"in the bottom-right corner",
       Made({Pixels(640, 480)}, Box::kOuter,
            InWorkArea{Align::kEnd, Align::kEnd}),
       {640, 504, 1280, 984}},
      {"half the work area's width, all its height",
       Made({{{50, true}, {100, true}}}),
       {100, 50, 740, 1034}},
      {"the taskbar's height off a height in pixels",
       Made({Pixels(640, 480)}, Box::kOuter, {}, true),
       {100, 50, 740, 490}},
  };
  for (const Case& c : cases) {
    // Every row starts from the same rectangle, as the row before has moved the window.
    ws.Window(target).rect = {100, 50, 900, 650};
    const presets::PresetResult result = Apply(c.preset);
    EXPECT_EQ(result.outcome, ResizeOutcome::kApplied) << c.what;
    EXPECT_EQ(ws.Window(target).rect, c.rect) << c.what;
    // Both sizes are in the box the preset measures, so for a client preset neither includes the
    // border.
    EXPECT_EQ(result.box.size, result.asked) << c.what;
  }
}

TEST_F(ApplyPresetTest, CyclesThroughItsSizesByTheSizeTheBoxHas) {
  const Preset preset = Made(
      {Pixels(640, 480), Pixels(800, 600), Pixels(1024, 768)}, Box::kClient);
  const base::Size expected[] = {
      {640, 480}, {800, 600}, {1024, 768}, {640, 480}};
  // The starting client area matches none of the sizes, so the first is taken. After that each
  // call moves on by one, and the fourth wraps round.
  for (const base::Size& size : expected) {
    EXPECT_EQ(Apply(preset).box.size, size);
    Rect client;
    ASSERT_TRUE(ws.GetClientRect(target, client));
    EXPECT_EQ(base::Width(client), size.width);
  }
  // Sized meanwhile by someone else to one of the sizes: the one after it;
  // to none of them: the first.
  ws.Window(target).rect = {100, 50, 916, 689};  // client 800 x 600
  EXPECT_EQ(Apply(preset).asked, (base::Size{1024, 768}));
  // The outer size is now 600 x 450, whose client area of 584 x 411 is not in the list.
  ws.Window(target).rect = {100, 50, 700, 500};
  EXPECT_EQ(Apply(preset).asked, (base::Size{640, 480}));
}

TEST_F(ApplyPresetTest, RestoresAMaximisedWindowFirstUnlessThePresetSaysNo) {
  fakes::FakeWindow& w = ws.Window(target);
  w.maximized = true;
  w.restored = {10, 10, 410, 310};
  Preset preset = Made({Pixels(640, 480)}, Box::kOuter, {}, false, false);
  Apply(preset);
  EXPECT_EQ(ws.ShownAs(target), winsys::ShowState::kMaximized);
  preset.restore = true;
  Apply(preset);
  EXPECT_EQ(ws.ShownAs(target), std::nullopt);
  EXPECT_EQ(w.rect, (Rect{10, 10, 650, 490}));
}

// Minimised from maximised, a window comes back maximised from a restore:
// it ends normal at the preset's size all the same, or says what it kept.
TEST_F(ApplyPresetTest, AWindowMinimisedFromMaximisedEndsNormalAtTheSize) {
  fakes::FakeWindow& w = ws.Window(target);
  w.rect = {10, 10, 410, 310};
  ws.ShowAs(target, winsys::ShowState::kMaximized);
  ws.ShowAs(target, winsys::ShowState::kMinimized);
  const presets::PresetResult result = Apply(Made({Pixels(640, 480)}));
  EXPECT_FALSE(w.minimized);
  EXPECT_FALSE(w.maximized);
  EXPECT_EQ(w.rect, (Rect{10, 10, 650, 490}));
  EXPECT_EQ(result.leftIn, std::nullopt);
  EXPECT_EQ(result.restoredRect, (Rect{10, 10, 410, 310})) << "for undo";

  w.restores = false;
  ws.ShowAs(target, winsys::ShowState::kMaximized);
  EXPECT_EQ(Apply(Made({Pixels(640, 480)})).leftIn,
            winsys::ShowState::kMaximized);
}

TEST_F(ApplyPresetTest, SaysWhatBecameOfAWindowThatDidNotTakeIt) {
  const Preset preset = Made({Pixels(640, 480)});
  ws.Window(target).maxWidth = 600;
  // The box reports the 600 the window took, not the 640 asked for.
  EXPECT_EQ(Apply(preset).box.size, (base::Size{600, 480}));
  // The conditions pile up on one window: it is still limited in width when it stops answering,
  // and then it is closed.
  ws.Window(target).answers = false;
  EXPECT_EQ(Apply(preset).outcome, ResizeOutcome::kQueued);
  ws.Close(target);
  EXPECT_EQ(Apply(preset).outcome, ResizeOutcome::kGone);
}

// The command line names a program of higher rights without trying it; a
// key tries first and reads the rights only to explain a refusal.
TEST_F(ApplyPresetTest, ReadsTheRightsFirstOrOnlyOnARefusal) {
  using presets::RightsRead;
  struct Case {
    const char* what;
    RightsRead rights;
    bool higher;
    bool refuses;
    ResizeOutcome outcome;
    bool tried;
    bool read;
  };
  const Case cases[] = {
      {"first, higher rights", RightsRead::kFirst, true, true,
       ResizeOutcome::kRefused, false, true},
      {"first, the same rights", RightsRead::kFirst, false, false,
       ResizeOutcome::kApplied, true, true},
      {"on a refusal, higher rights", RightsRead::kOnRefusal, true, true,
       ResizeOutcome::kRefused, true, true},
      {"on a refusal, refused for another reason", RightsRead::kOnRefusal,
       false, true, ResizeOutcome::kRefused, true, true},
      {"on a refusal, taken", RightsRead::kOnRefusal, false, false,
       ResizeOutcome::kApplied, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const winsys::Handle h =
        ws.Add({.rect = {100, 50, 900, 650}, .refusesResize = c.refuses});
    ws.positionChanges.clear();
    ws.integrityQueries = 0;
    ws.integrityLevels[fakes::kOwnProcess] = winsys::kIntegrityMedium;
    ws.integrityLevels[fakes::kOtherProcess] =
        c.higher ? winsys::kIntegrityHigh : winsys::kIntegrityMedium;
    const presets::PresetResult result = presets::ApplyPreset(
        ws, h, Made({Pixels(640, 480)}), {clock, clock.now + 800}, c.rights);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.higherRights, c.higher);
    EXPECT_EQ(!ws.positionChanges.empty(), c.tried);
    EXPECT_EQ(ws.integrityQueries > 0, c.read);
  }
}

}  // namespace
