// The size readout as a person meets it: the blue label shows the chosen
// window's size and follows it, and choosing a window in the list fills the
// fields with its size, the height with the taskbar's added.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "bench/list_choice.h"
#include "bench/x_input.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

// Sorted first, before the untitled windows of Wine's desktop shell, so
// that the list selects it at start.
constexpr char kFirstTitle[] = "(a) readout target";
constexpr char kChosenTitle[] = "readout target B";

class SizeReadoutTest : public ::testing::TestWithParam<Arch> {};

TEST_P(SizeReadoutTest, LabelShowsTheSizeAndChoosingFillsTheFields) {
  SizerSession session(GetParam());
  TargetProgram& target = session.Target();
  target.Open(kFirstTitle, WindowOptions::At(10, 650, 320, 240));
  const Hwnd chosen =
      target.Open(kChosenTitle, WindowOptions::At(400, 660, 360, 270));
  SizerProgram& sizer = session.StartSizer();
  const int taskbar = target.Taskbar().Height();
  std::string label;
  // Within about a tick: the timer comes every half second.
  const auto labelBecomes = [&](const std::string& text) {
    return WaitUntil(
        [&] {
          label = ControlText(target, sizer, control::kLInfo);
          return label == text;
        },
        Milliseconds(2000));
  };
  ASSERT_EQ(target.Combo(sizer.Control(control::kWindow)).entries.at(0),
            kFirstTitle);
  EXPECT_TRUE(labelBecomes(SizeText(320, 240))) << label;

  ChooseListEntry(sizer, target, kChosenTitle);

  EXPECT_TRUE(
      FieldsBecome(target, sizer, "360", std::to_string(270 + taskbar)));
  EXPECT_TRUE(labelBecomes(SizeText(360, 270))) << label;

  // Resized by its own program: the label follows.
  target.Resize(chosen, 410, 290);
  EXPECT_TRUE(labelBecomes(SizeText(410, 290))) << label;
  EXPECT_EQ(ControlText(target, sizer, control::kScreenWidth), "360");

  // Backspace in the list rewrites both fields, over what was typed there.
  ClickControl(sizer, control::kScreenWidth);
  PressKeys("End");
  TypeText("9");
  ASSERT_TRUE(
      FieldsBecome(target, sizer, "3609", std::to_string(270 + taskbar)));
  PressKeys("shift+Tab");
  PressKeys("shift+Tab");
  ASSERT_TRUE(WaitUntil([&] {
    return sizer.FocusedControl() == sizer.Control(control::kWindow);
  }));
  PressKeys("BackSpace");
  EXPECT_TRUE(
      FieldsBecome(target, sizer, "410", std::to_string(290 + taskbar)));
}

// Once the chosen window has closed, the label shows no size; the fields
// and the list stay as they were until the list is refreshed.
TEST_P(SizeReadoutTest, LabelShowsNoSizeOnceTheChosenWindowHasClosed) {
  SizerSession session(GetParam());
  TargetProgram& target = session.Target();
  target.Open(kFirstTitle, WindowOptions::At(10, 650, 320, 240));
  const Hwnd chosen =
      target.Open(kChosenTitle, WindowOptions::At(400, 660, 360, 270));
  SizerProgram& sizer = session.StartSizer();
  const std::string fieldHeight =
      std::to_string(270 + target.Taskbar().Height());
  std::string label;
  // Within a tick or two.
  const auto labelBecomes = [&](const std::string& text) {
    return WaitUntil(
        [&] {
          label = ControlText(target, sizer, control::kLInfo);
          return label == text;
        },
        Milliseconds(2000));
  };
  ChooseListEntry(sizer, target, kChosenTitle);
  ASSERT_TRUE(FieldsBecome(target, sizer, "360", fieldHeight));
  ASSERT_TRUE(labelBecomes(SizeText(360, 270))) << label;

  target.Close(chosen);

  EXPECT_TRUE(labelBecomes("")) << label;
  EXPECT_TRUE(FieldsBecome(target, sizer, "360", fieldHeight));
  const ComboState list = target.Combo(sizer.Control(control::kWindow));
  ASSERT_GE(list.selected, 0);
  EXPECT_EQ(list.entries.at(list.selected), kChosenTitle);

  // A refresh lists what is there and chooses the first: the label shows
  // its size.
  ClickControl(sizer, control::kButton1);
  EXPECT_TRUE(labelBecomes(SizeText(320, 240))) << label;
}

INSTANTIATE_TEST_SUITE_P(Arch, SizeReadoutTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

class ChooseThenApplyTest
    : public ::testing::TestWithParam<std::tuple<Arch, bool>> {};

TEST_P(ChooseThenApplyTest, TickedBoxKeepsTheSizeClearBoxAddsTheTaskbar) {
  const auto [arch, ticked] = GetParam();
  SizerSession session(arch);
  TargetProgram& target = session.Target();
  const Rect place{400, 660, 760, 930};
  const Hwnd window = target.Open(
      kChosenTitle,
      WindowOptions::At(place.left, place.top, place.Width(), place.Height()));
  SizerProgram& sizer = session.StartSizer();
  ChooseListEntry(sizer, target, kChosenTitle);
  if (ticked) {
    ClickControl(sizer, control::kCbExcludeStartBar);
    ASSERT_TRUE(WaitUntil([&] {
      return target.Checked(sizer.Control(control::kCbExcludeStartBar)) == 1;
    }));
  }
  target.TakeEvents(window);

  ClickControl(sizer, control::kButton2);

  // The notification comes last, after the resize.
  std::vector<std::string> events;
  ASSERT_TRUE(WaitUntil([&] {
    for (const std::string& event : target.TakeEvents(window)) {
      events.push_back(event);
    }
    return !events.empty() && events.back().rfind("size:", 0) == 0;
  })) << ::testing::PrintToString(events);
  const int grown = ticked ? 0 : target.Taskbar().Height();
  EXPECT_EQ(target.Info(window).bounds,
            (Rect{place.left, place.top, place.right, place.bottom + grown}));
}

INSTANTIATE_TEST_SUITE_P(
    Arch, ChooseThenApplyTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Arch, bool>>& info) {
      return ArchName(std::get<0>(info.param)) +
             (std::get<1>(info.param) ? "_Ticked" : "_Clear");
    });

}  // namespace
}  // namespace bench
