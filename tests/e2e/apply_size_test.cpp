// The apply button as a person uses it: the chosen window of another program
// takes the fields' size where it is, without being activated or restacked,
// and hears of it once; a program that does not answer does not freeze the
// utility and is resized once it answers again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <tuple>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/child_process.h"
#include "bench/list_choice.h"
#include "bench/wine_notepad.h"
#include "bench/wine_prefix.h"
#include "bench/x_input.h"
#include "bench/x_screen.h"
#include "size_notifications.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

constexpr char kTargetTitle[] = "apply target";
const Rect kTargetPlace{10, 400, 310, 600};

bool StartsWith(const std::string& text, const std::string& start) {
  return text.rfind(start, 0) == 0;
}

std::ptrdiff_t CountStartingWith(const std::vector<std::string>& events,
                                 const std::string& start) {
  return std::count_if(events.begin(), events.end(), [&](const auto& event) {
    return StartsWith(event, start);
  });
}

// The helper's window, chosen in the utility's list with the mouse.
class ApplyScene {
 public:
  explicit ApplyScene(Arch arch)
      : session_(arch),
        window_(session_.Target().Open(
            kTargetTitle,
            WindowOptions::At(kTargetPlace.left, kTargetPlace.top,
                              kTargetPlace.Width(), kTargetPlace.Height()))),
        sizer_(session_.StartSizer()) {
    ChooseListEntry(sizer_, Target(), kTargetTitle);
  }

  TargetProgram& Target() { return session_.Target(); }
  SizerProgram& Sizer() { return sizer_; }
  Hwnd Window() const { return window_; }
  Rect Bounds() { return Target().Info(window_).bounds; }

 private:
  SizerSession session_;
  Hwnd window_;
  SizerProgram& sizer_;
};

class ApplySizeTest : public ::testing::TestWithParam<std::tuple<Arch, bool>> {
};

TEST_P(ApplySizeTest, ResizesInPlaceQuietlyAndNotifiesOnce) {
  const auto [arch, ticked] = GetParam();
  ApplyScene scene(arch);
  TargetProgram& target = scene.Target();
  SizerProgram& sizer = scene.Sizer();
  ClickControl(sizer, kPreset800x600);
  ASSERT_TRUE(FieldsBecome(target, sizer, "800", "600"));
  if (ticked) {
    ClickControl(sizer, control::kCbExcludeStartBar);
    ASSERT_TRUE(WaitUntil([&] {
      return target.Checked(sizer.Control(control::kCbExcludeStartBar)) == 1;
    }));
  }
  const int height = 600 - (ticked ? target.Taskbar().Height() : 0);
  const Hwnd foreground = target.Foreground();
  const std::vector<Hwnd> stacking = target.TopLevelWindows();
  target.TakeEvents(scene.Window());

  ClickControl(sizer, control::kButton2);

  std::vector<std::string> events;
  ASSERT_TRUE(WaitUntil([&] {
    for (const std::string& event : target.TakeEvents(scene.Window())) {
      events.push_back(event);
    }
    return CountStartingWith(events, "size:") > 0;
  })) << ::testing::PrintToString(events);
  EXPECT_EQ(target.Foreground(), foreground);
  EXPECT_EQ(CountStartingWith(events, "activate:"), 0)
      << ::testing::PrintToString(events);
  // A second notification from the same press would be in by now.
  ASSERT_TRUE(TabReaches(sizer, control::kWindow))
      << "the main window has lost the keyboard";
  for (const std::string& event : target.TakeEvents(scene.Window())) {
    events.push_back(event);
  }

  const Rect expected{kTargetPlace.left, kTargetPlace.top,
                      kTargetPlace.left + 800, kTargetPlace.top + height};
  EXPECT_EQ(scene.Bounds(), expected);
  Rect xBounds;
  EXPECT_TRUE(WaitUntil([&] {
    return XWindowBounds(kTargetTitle, xBounds) && xBounds == expected;
  })) << "the X server shows "
      << xBounds;
  EXPECT_EQ(target.TopLevelWindows(), stacking);
  // The resize first, then the one notification, of the client area that
  // the window has.
  const std::string notification =
      ClientAreaNotification(target.Info(scene.Window()));
  const std::string resized = "poschanged:" + std::to_string(expected.left) +
                              ":" + std::to_string(expected.top) +
                              ":800:" + std::to_string(height) + ":";
  const auto sizeEvent = std::find_if(
      events.begin(), events.end(),
      [](const std::string& event) { return StartsWith(event, "size:"); });
  EXPECT_EQ(CountStartingWith(events, "size:"), 1)
      << ::testing::PrintToString(events);
  EXPECT_EQ(*sizeEvent, notification);
  EXPECT_TRUE(std::any_of(events.begin(), sizeEvent, [&](const auto& event) {
    return StartsWith(event, resized);
  })) << ::testing::PrintToString(events);
  // The fields keep what they held; the taskbar is not taken off them.
  EXPECT_EQ(ControlText(target, sizer, control::kScreenHeight), "600");
}

INSTANTIATE_TEST_SUITE_P(
    Arch, ApplySizeTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<Arch, bool>>& info) {
      return ArchName(std::get<0>(info.param)) +
             (std::get<1>(info.param) ? "_TaskbarTakenOff" : "_FullHeight");
    });

class ApplyTest : public ::testing::TestWithParam<Arch> {};

TEST_P(ApplyTest, PastedWidthIsReadByTheNumberRule) {
  ApplyScene scene(GetParam());
  TargetProgram& target = scene.Target();
  SizerProgram& sizer = scene.Sizer();
  ClickControl(sizer, kPreset800x600);
  ASSERT_TRUE(FieldsBecome(target, sizer, "800", "600"));
  target.SetClipboardText("$500");
  ClickControl(sizer, control::kScreenWidth);
  PressKeys("End");
  for (int i = 0; i < 3; ++i) PressKeys("BackSpace");
  PressKeys("ctrl+v");
  ASSERT_TRUE(FieldsBecome(target, sizer, "$500", "600"));

  ClickControl(sizer, control::kButton2);

  Rect bounds;
  EXPECT_TRUE(WaitUntil([&] {
    bounds = scene.Bounds();
    return bounds.Width() == 1280 && bounds.Height() == 600;
  })) << bounds;
}

TEST_P(ApplyTest, HungProgramLeavesTheUtilityAnsweringAndIsResizedLater) {
  ApplyScene scene(GetParam());
  TargetProgram& target = scene.Target();
  SizerProgram& sizer = scene.Sizer();
  ClickControl(sizer, kPreset800x600);
  ASSERT_TRUE(FieldsBecome(target, sizer, "800", "600"));
  target.TakeEvents(scene.Window());
  target.Hang(4000);

  const auto pressed = std::chrono::steady_clock::now();
  ClickControl(sizer, control::kButton2);
  // Only input proves that the main window answers again: a message sent
  // to it would be handled even while it waits for the hung program.
  ClickControl(sizer, kPreset640x480);
  EXPECT_TRUE(FieldsBecome(target, sizer, "640", "480"));
  const auto answeredAfter = std::chrono::duration_cast<Milliseconds>(
      std::chrono::steady_clock::now() - pressed);
  EXPECT_LT(answeredAfter.count(), 1500);

  Rect bounds;
  EXPECT_TRUE(WaitUntil(
      [&] {
        bounds = scene.Bounds();
        return bounds.Width() == 800 && bounds.Height() == 600;
      },
      kLongWait))
      << bounds;
  EXPECT_EQ(bounds.left, kTargetPlace.left);
  EXPECT_EQ(bounds.top, kTargetPlace.top);
  // Told once it has made the resize, of the client area it has then: a
  // client area measured at the press would be the old one.
  std::vector<std::string> events = EventsUntil(
      target, scene.Window(),
      [](const auto& events) { return !SizeNotifications(events).empty(); });
  // A second one would be in within a second.
  for (std::string& event : EventsUntil(
           target, scene.Window(), [](const auto&) { return false; },
           Milliseconds(1000)))
    events.push_back(std::move(event));
  EXPECT_EQ(SizeNotifications(events),
            std::vector<std::string>{
                ClientAreaNotification(target.Info(scene.Window()))})
      << ::testing::PrintToString(events);
}

INSTANTIATE_TEST_SUITE_P(Arch, ApplyTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

TEST_P(ApplyTest, ResizesWineNotepad) {
  SizerSession session(GetParam());
  TargetProgram& target = session.Target();
  WineNotepad notepad(target);
  const std::string title = target.Title(notepad.Window());
  const Rect before = target.Info(notepad.Window()).bounds;
  SizerProgram& sizer = session.StartSizer();
  ChooseListEntry(sizer, target, title);
  ClickControl(sizer, kPreset640x480);
  ASSERT_TRUE(FieldsBecome(target, sizer, "640", "480"));

  ClickControl(sizer, control::kButton2);

  const Rect expected{before.left, before.top, before.left + 640,
                      before.top + 480};
  Rect bounds;
  EXPECT_TRUE(WaitUntil([&] {
    bounds = target.Info(notepad.Window()).bounds;
    return bounds == expected;
  })) << bounds;
  Rect xBounds;
  EXPECT_TRUE(WaitUntil([&] {
    return XWindowBounds(title, xBounds) && xBounds == expected;
  })) << "the X server shows "
      << xBounds;
  // The press, its notification included, has been handled once a Tab
  // after it has: Notepad laid its edit control out for what it has.
  ASSERT_TRUE(TabReaches(sizer, control::kWindow));
  EXPECT_TRUE(notepad.EditFitsTheClientArea());
}

}  // namespace
}  // namespace bench
