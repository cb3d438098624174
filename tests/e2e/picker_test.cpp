// The crosshair picker as a person uses it: the left button pressed on the
// crosshair, the pointer dragged over other windows, the button let go.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "bench/bench_environment.h"
#include "bench/x_input.h"
#include "bench/x_pointer_image.h"
#include "bench/x_screen.h"
#include "sizer_session.h"
#include "test_names.h"

namespace bench {
namespace {

// Presses, drags and lets go with real pointer input while the program under test follows along,
// then reads back its window list, its picture and the pointer's image. A PickerScene opens the
// other program's windows first and starts the utility last, so those windows are listed from the
// start, and the late-window tests open theirs afterwards. Input and its effects cross process
// borders, so the tests poll with WaitUntil for a visible sign that one step was handled before
// they rely on it. Every press has to be followed by HeldButton::Hold, or a failed ASSERT would
// leave the button down.
constexpr char kPlainTitle[] = "plain target";
constexpr char kOtherTitle[] = "other target";
constexpr char kOwnerTitle[] = "owner target";
// The list entry expected for a window whose title is nothing but blanks.
constexpr char kUntitled[] = "(без заголовка)";
// The label follows the selection at the next tick of its 500 ms timer.
constexpr Milliseconds kTickWait{2000};
// The drag cursor's red centre is its hot spot.
constexpr int kDragHotX = 15;
constexpr int kDragHotY = 16;
// Alpha is in the top byte, so a red pixel that is even slightly transparent does not match.
constexpr std::uint32_t kOpaqueRed = 0xFFFF0000;

// A nonzero owner also turns the window into a popup; with owner 0 it stays an ordinary window
// that nobody owns.
WindowOptions PlacedAt(int left, int top, int width, int height,
                       Hwnd owner = 0) {
  WindowOptions options = WindowOptions::At(left, top, width, height);
  options.popup = owner != 0;
  options.owner = owner;
  return options;
}

// Hot spot and colour must both match, so another cursor with the same hot spot does not pass. The
// pixel is read only after the hot spot has matched.
bool ShowsDragCursor(const PointerImage& image) {
  return image.hotX == kDragHotX && image.hotY == kDragHotY &&
         image.At(kDragHotX, kDragHotY) == kOpaqueRed;
}

// Where the pointer goes in a scene.
enum class Over { ButtonInAWindow, OwnedDialog, DialogOwnedByADialog, Main };

// The other program's windows around the utility's main window, none of
// them over it, opened before the utility starts and lists them.
class PickerScene {
 public:
  // The owners form a chain, dialogOfDialog_ to dialog_ to owner_, so a pick may have to climb two
  // steps. button_ is a child of plain_, the other way to be below a top-level window.
  explicit PickerScene(Arch arch)
      : session_(arch),
        plain_(Target().Open(kPlainTitle, PlacedAt(20, 40, 300, 170))),
        button_(Target().AddButton(plain_, Rect{20, 20, 140, 60}, "Push")),
        other_(Target().Open(kOtherTitle, PlacedAt(1000, 40, 240, 150))),
        owner_(Target().Open(kOwnerTitle, PlacedAt(20, 700, 300, 200))),
        dialog_(Target().Open("owned dialog",
                              PlacedAt(380, 700, 260, 160, owner_))),
        dialogOfDialog_(Target().Open("dialog of the dialog",
                                      PlacedAt(700, 700, 260, 160, dialog_))),
        sizer_(session_.StartSizer()) {}

  TargetProgram& Target() { return session_.Target(); }
  SizerProgram& Sizer() { return sizer_; }
  Hwnd Plain() const { return plain_; }
  Hwnd Other() const { return other_; }

  // Read anew at each call, so a polling lambda sees changes, but two calls in a row may see two
  // different states.
  ComboState List() { return Target().Combo(sizer_.Control(control::kWindow)); }
  std::string SelectedText() {
    const ComboState list = List();
    // Nothing selected is -1, and an index past the entries is refused too. Both give an empty
    // string, which is also what the "no window" case expects.
    if (list.selected < 0 ||
        list.selected >= static_cast<int>(list.entries.size())) {
      return {};
    }
    return list.entries[list.selected];
  }
  // The picture is hidden during a drag, so its return is the tests' sign that the release has
  // been handled.
  bool PictureShown() {
    return Target().Info(sizer_.Control(control::kImage1)).visible;
  }

  void PointAt(Over place) {
    switch (place) {
      case Over::ButtonInAWindow:
        return PointInside(button_);
      case Over::OwnedDialog:
        return PointInside(dialog_);
      case Over::DialogOwnedByADialog:
        return PointInside(dialogOfDialog_);
      // A preset button's centre serves as a point that is surely inside the utility's main
      // window.
      case Over::Main:
        return MovePointer(sizer_.CenterX(control::kFirstPreset),
                           sizer_.CenterY(control::kFirstPreset));
    }
  }
  void PointInside(Hwnd window) {
    // The client area's centre keeps the pointer off caption and borders. The rectangle is in
    // screen coordinates, as MovePointer takes them.
    const Rect bounds = Target().Info(window).client;
    MovePointer(bounds.CenterX(), bounds.CenterY());
  }
  // The drag starts where a person presses: on the crosshair.
  void PressOnCrosshair() {
    PressLeftButton(sizer_.CenterX(control::kImage1),
                    sizer_.CenterY(control::kImage1));
  }

 private:
  // Members are built in this order, and the order matters: the session has to exist before
  // windows are opened through it, an owner before its dialog, and sizer_ comes last so that the
  // utility lists them all.
  SizerSession session_;
  Hwnd plain_, button_, other_, owner_, dialog_, dialogOfDialog_;
  SizerProgram& sizer_;
};

// Lets the button go when a test stops in the middle of a drag, so that the
// next test starts with a free pointer.
class HeldButton {
 public:
  HeldButton() = default;
  ~HeldButton() {
    if (held_) ReleaseLeftButton();
  }
  // A copy would let the same button go a second time.
  HeldButton(const HeldButton&) = delete;
  HeldButton& operator=(const HeldButton&) = delete;
  void Hold() { held_ = true; }
  void Release() {
    ReleaseLeftButton();
    // Cleared so that the destructor does not send another release.
    held_ = false;
  }

 private:
  bool held_ = false;
};

struct PickCase {
  const char* name;
  Over over;
  const char* chosen;  // empty: no window
};

// googletest finds this by argument lookup and prints the row's name instead of the bytes of the
// struct.
void PrintTo(const PickCase& row, std::ostream* out) { *out << row.name; }

// The pointer over the dialog of the dialog must lead to the owner's title: two owners up, past
// "owned dialog". Over the utility itself the selection is cleared.
const PickCase kPickCases[] = {
    {"ButtonInAWindow", Over::ButtonInAWindow, kPlainTitle},
    {"OwnedDialog", Over::OwnedDialog, kOwnerTitle},
    {"DialogOwnedByADialog", Over::DialogOwnedByADialog, kOwnerTitle},
    {"MainWindow", Over::Main, ""},
};

class PickerChoiceTest
    : public ::testing::TestWithParam<std::tuple<Arch, PickCase>> {};

TEST_P(PickerChoiceTest, ChoosesTheTopOfTheWindowUnderThePointer) {
  const PickCase row = std::get<1>(GetParam());
  PickerScene scene(std::get<0>(GetParam()));
  // Counted before the press, so the last check can show that the drag inserted nothing.
  const std::size_t entries = scene.List().entries.size();
  HeldButton button;

  scene.PressOnCrosshair();
  button.Hold();
  // From another window first, so that the selection has to change.
  scene.PointInside(scene.Other());
  ASSERT_TRUE(WaitUntil([&] { return scene.SelectedText() == kOtherTitle; }));
  scene.PointAt(row.over);

  // Kept outside the lambda so that the failure message shows the last state polled.
  ComboState list;
  EXPECT_TRUE(WaitUntil([&] {
    list = scene.List();
    // The index is asked for here because SelectedText is also empty for an entry without text.
    return row.chosen[0] == '\0' ? list.selected == -1
                                 : scene.SelectedText() == row.chosen;
  })) << "selected "
      << list.selected << " of " << ::testing::PrintToString(list.entries);
  button.Release();
  // Until the picture is back the release may still be pending, and the selection read would be
  // that of the drag.
  ASSERT_TRUE(WaitUntil([&] { return scene.PictureShown(); }));
  EXPECT_EQ(scene.SelectedText(), row.chosen) << "the release keeps it";
  EXPECT_EQ(scene.List().entries.size(), entries) << "all of them were listed";
}

INSTANTIATE_TEST_SUITE_P(
    Arch, PickerChoiceTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::ValuesIn(kPickCases)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, PickCase>>& info) {
      // Test names may hold only letters, digits and underscores, and must differ; two builds with
      // four rows give eight tests.
      return ArchName(std::get<0>(info.param)) + "_" +
             std::get<1>(info.param).name;
    });

// The title the window is opened with, and the entry the list should show for it.
struct LateCase {
  const char* name;
  const char* title;
  const char* entry;
};

void PrintTo(const LateCase& row, std::ostream* out) { *out << row.name; }

// Blanks at both ends are cut, so "\t late target  " is listed as "late target"; a title of one
// blank has nothing left and gets the placeholder.
const LateCase kLateCases[] = {
    {"Titled", "late target", "late target"},
    {"BlanksAround", "\t late target  ", "late target"},
    {"Untitled", " ", kUntitled},
};

class PickerLateWindowTest
    : public ::testing::TestWithParam<std::tuple<Arch, LateCase>> {};

TEST_P(PickerLateWindowTest, IsInsertedAtTheTopOnceAndItsSizeShown) {
  const LateCase row = std::get<1>(GetParam());
  PickerScene scene(std::get<0>(GetParam()));
  // The scene has already started the utility, so this window is missing from its list until the
  // drag finds it.
  const Hwnd late =
      scene.Target().Open(row.title, PlacedAt(1000, 700, 250, 180));
  // Counted after the window was opened, so that one more entry is the drag's doing.
  const std::size_t listed = scene.List().entries.size();
  const Hwnd info = scene.Sizer().Control(control::kLInfo);
  const Hwnd width = scene.Sizer().Control(control::kScreenWidth);
  HeldButton button;

  scene.PressOnCrosshair();
  button.Hold();
  scene.PointInside(late);
  ComboState list;
  EXPECT_TRUE(WaitUntil([&] {
    list = scene.List();
    return list.entries.size() == listed + 1 && list.selected == 0;
  })) << ::testing::PrintToString(list.entries);
  // at() throws on an empty list, which fails the test cleanly if the wait above ran out with no
  // entries.
  EXPECT_EQ(list.entries.at(0), row.entry);
  // Away and back again: the second visit has to select the entry already there, not insert
  // another.
  scene.PointInside(scene.Other());
  ASSERT_TRUE(WaitUntil([&] { return scene.SelectedText() == kOtherTitle; }));
  scene.PointInside(late);
  EXPECT_TRUE(WaitUntil([&] { return scene.List().selected == 0; }));
  button.Release();

  ASSERT_TRUE(WaitUntil([&] { return scene.PictureShown(); }));
  list = scene.List();
  EXPECT_EQ(list.entries.size(), listed + 1) << "inserted once";
  EXPECT_EQ(list.selected, 0);
  // The expected text comes from the window's real bounds; at the 250 by 180 it was opened with,
  // it ends in "250 x 180".
  const Rect bounds = scene.Target().Info(late).bounds;
  const std::string size = "Размеры окна: " + std::to_string(bounds.Width()) +
                           " x " + std::to_string(bounds.Height());
  std::string shown;
  EXPECT_TRUE(WaitUntil(
      [&] {
        shown = scene.Target().Text(info);
        return shown == size;
      },
      kTickWait))
      << shown;
  EXPECT_EQ(scene.Target().Text(width), "") << "a pick fills no size field";
}

INSTANTIATE_TEST_SUITE_P(
    Arch, PickerLateWindowTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::ValuesIn(kLateCases)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, LateCase>>& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             std::get<1>(info.param).name;
    });

class PickerDragTest : public ::testing::TestWithParam<Arch> {
 protected:
  PickerDragTest() : scene_(GetParam()) {}

  PickerScene scene_;
};

TEST_P(PickerDragTest, HidesThePictureAndShowsTheDragCursorOverOtherWindows) {
  // Starts over another program's window, with the drag cursor known to be absent, so that seeing
  // it later proves the drag set it.
  scene_.PointInside(scene_.Plain());
  ASSERT_TRUE(WaitUntil([] { return !ShowsDragCursor(ShownPointerImage()); }));
  ASSERT_TRUE(scene_.PictureShown());
  HeldButton button;

  scene_.PressOnCrosshair();
  button.Hold();
  EXPECT_TRUE(WaitUntil([&] { return !scene_.PictureShown(); }));
  scene_.PointInside(scene_.Plain());
  // The selection shows that the move has been handled, so the cursor is judged over the plain
  // window.
  ASSERT_TRUE(WaitUntil([&] { return scene_.SelectedText() == kPlainTitle; }));
  PointerImage image;
  EXPECT_TRUE(WaitUntil([&] {
    image = ShownPointerImage();
    return ShowsDragCursor(image);
  })) << "hot spot "
      << image.hotX << "," << image.hotY;
  EXPECT_FALSE(scene_.PictureShown());
  // Taken while the button is still held, from the screen's corner to the main window's far
  // corner.
  const Rect main = scene_.Target().Info(scene_.Sizer().MainWindow()).bounds;
  Screenshot(
      Rect{0, 0, main.right, main.bottom},
      Bench().ScreenshotFile("picker-drag-" + ArchName(GetParam()) + ".png"));
  button.Release();

  EXPECT_TRUE(WaitUntil([&] { return scene_.PictureShown(); }));
  EXPECT_TRUE(WaitUntil([] { return !ShowsDragCursor(ShownPointerImage()); }))
      << "the window under the pointer shows its own cursor again";
  scene_.PointAt(Over::Main);
  EXPECT_TRUE(WaitUntil([] { return !ShowsDragCursor(ShownPointerImage()); }))
      << "the utility shows the arrow";
}

TEST_P(PickerDragTest, PressAndReleaseWithoutAMoveKeepTheSelection) {
  SizerProgram& sizer = scene_.Sizer();
  // Clicking the caption activates the window without touching a control; the key below needs the
  // list to have the focus.
  sizer.ClickCaption();
  ASSERT_TRUE(WaitUntil([&] {
    return sizer.FocusedControl() == sizer.Control(control::kWindow);
  }));
  // Down from entry 0 gives 1. With the first entry selected, a press that reset the list to its
  // top would go unnoticed.
  PressKeys("Down");
  ASSERT_TRUE(WaitUntil([&] { return scene_.List().selected == 1; }));
  const ComboState before = scene_.List();
  HeldButton button;

  scene_.PressOnCrosshair();
  button.Hold();
  // The press must have been handled before the release, or the test might not go through a drag
  // at all.
  ASSERT_TRUE(WaitUntil([&] { return !scene_.PictureShown(); }));
  button.Release();

  ASSERT_TRUE(WaitUntil([&] { return scene_.PictureShown(); }));
  const ComboState after = scene_.List();
  EXPECT_EQ(after.selected, before.selected);
  EXPECT_EQ(after.entries, before.entries);
}

INSTANTIATE_TEST_SUITE_P(Arch, PickerDragTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
