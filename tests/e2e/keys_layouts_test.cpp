// sizer-keys' layouts under Wine, with the helper's windows: a layout's key
// gives every window its saved box exactly and undo takes the whole layout
// back in one press; the menu restores one and saves the windows as a new
// one, named by the time or by the user; a layout with `auto = yes` comes
// back when the display returns to the setup it was saved on and after the
// computer wakes; a hung program holds no key up meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "keys_fixture.h"
#include "test_names.h"

namespace bench {
namespace {

// Where the windows open, and where the layout puts them.
const Rect kFirstOpened{60, 80, 460, 380};
const Rect kSecondOpened{500, 100, 800, 300};
const Rect kFirstSaved{100, 120, 620, 520};    // 520 x 400
const Rect kSecondSaved{700, 300, 1180, 660};  // 480 x 360

// A layout line of a helper's window at that box.
std::string WindowLine(const std::string& title, const Rect& box) {
  return "window = target.exe | BenchTargetWindow | " +
         std::to_string(box.left) + "," + std::to_string(box.top) + " " +
         std::to_string(box.Width()) + "x" + std::to_string(box.Height()) +
         " | normal | " + title + "\r\n";
}

// One preset, so that the menu's first item is a preset's, the layout on
// its key, and the program's keys; the menu that its key opens then reads:
// the preset, the layout, «Сохранить окна как новое расположение»,
// «Сохранить окна как расположение…», undo.
std::string LayoutSettings(const std::string& layoutKeys) {
  return "[preset small]\r\nsize = 640x480\r\nhotkey = Ctrl+Alt+1\r\n"
         "[keys]\r\nundo = Ctrl+Alt+Z\r\nmenu = Ctrl+Alt+M\r\n"
         "[layout Работа]\r\nscreens = 0,0 1280x1024\r\n" +
         layoutKeys + WindowLine("Первое", kFirstSaved) +
         WindowLine("Второе", kSecondSaved);
}

constexpr int kLayoutItem = 2;  // presses of Down in the menu
constexpr int kSaveByTimeItem = 3;
// Once the time's layout is there too, below the first.
constexpr int kSaveNamedItem = 5;

// The title of the dialog that names a new layout.
constexpr char kNameTitle[] = "Сохранить расположение окон";

constexpr unsigned kSuspend = 4;  // PBT_APMSUSPEND
constexpr unsigned kResume = 18;  // PBT_APMRESUMEAUTOMATIC

class KeysLayoutsTest : public KeysTest {
 protected:
  void OpenBoth() {
    first_ = Open("Первое", kFirstOpened);
    second_ = Open("Второе", kSecondOpened);
  }
  bool BothAt(const Rect& first, const Rect& second,
              Milliseconds limit = kShortWait) {
    return WaitUntil(
        [&] { return Bounds(first_) == first && Bounds(second_) == second; },
        limit);
  }
  // Chooses the menu's item that many presses of Down away from its top.
  void ChooseInMenu(int downs) {
    Focus(target_, first_);
    PressKeys("ctrl+alt+m");
    ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the menu";
    for (int i = 0; i < downs; ++i) PressKeys("Down");
    PressKeys("Return");
    ASSERT_TRUE(WaitUntil([&] { return !MenuShown(); }));
  }
  // How many layouts the file holds.
  int LayoutsInFile() {
    const std::string text = ReadFile(settings_);
    int count = 0;
    for (std::size_t at = text.find("[layout "); at != std::string::npos;
         at = text.find("[layout ", at + 1))
      ++count;
    return count;
  }

  Hwnd first_ = 0;
  Hwnd second_ = 0;
};

TEST_P(KeysLayoutsTest, ALayoutsKeyGivesEveryWindowItsBoxAndUndoTakesItBack) {
  WriteSettings(LayoutSettings("hotkey = Ctrl+Alt+L\r\n"));
  Start();
  OpenBoth();
  Focus(target_, first_);
  PressKeys("ctrl+alt+l");
  EXPECT_TRUE(BothAt(kFirstSaved, kSecondSaved))
      << Bounds(first_) << " " << Bounds(second_);
  PressKeys("ctrl+alt+z");
  EXPECT_TRUE(BothAt(kFirstOpened, kSecondOpened))
      << "one press: " << Bounds(first_) << " " << Bounds(second_);
}

// Its key's restore waits for no program: the key for another window, while
// a program of the layout hangs inside its resize, sizes that one at once.
TEST_P(KeysLayoutsTest, AHungWindowOfALayoutHoldsUpNoOtherKey) {
  WriteSettings(LayoutSettings("hotkey = Ctrl+Alt+L\r\n"));
  Start();
  TargetProgram other(GetParam());
  OpenBoth();
  const Hwnd answering =
      other.Open("Отвечает", WindowOptions::At(300, 600, 300, 200));
  target_.StallWhenReached(first_, 4500);
  Focus(target_, first_);
  PressKeys("ctrl+alt+l");
  ASSERT_TRUE(Stalls(first_));
  Focus(other, answering);
  const auto pressed = std::chrono::steady_clock::now();
  PressKeys("ctrl+alt+1");
  ASSERT_TRUE(BecomesSize(other, answering, 640, 480));
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, Milliseconds(1000));
  // Both windows are the one hung program's: neither answers in time.
  const std::string said = Balloon("программа окна не отвечает", kLongWait);
  EXPECT_NE(said.find("окна на своих местах: 0 из 2"), std::string::npos)
      << said;
  EXPECT_TRUE(BothAt(kFirstSaved, kSecondSaved, kLongWait))
      << "once it answers";
}

TEST_P(KeysLayoutsTest, TheMenuRestoresALayoutAndSavesTheWindowsAsANewOne) {
  WriteSettings(LayoutSettings(""));
  Start();
  OpenBoth();
  ChooseInMenu(kLayoutItem);
  EXPECT_TRUE(BothAt(kFirstSaved, kSecondSaved))
      << Bounds(first_) << " " << Bounds(second_);

  ChooseInMenu(kSaveByTimeItem);
  ASSERT_TRUE(WaitUntil([&] { return LayoutsInFile() == 2; }))
      << ReadFile(settings_);
  const std::string saved = ReadFile(settings_);
  EXPECT_NE(saved.find(WindowLine("Первое", kFirstSaved)), std::string::npos)
      << saved;
  EXPECT_EQ(saved.find("Shell_TrayWnd"), std::string::npos) << "the taskbar";

  ChooseInMenu(kSaveNamedItem);
  Hwnd dialog = 0;
  ASSERT_TRUE(WaitUntil(
      [&] { return (dialog = target_.Find("#32770", kNameTitle)) != 0; },
      kLongWait))
      << "no dialog for the name: " << ReadFile(settings_);
  // Its field holds a name, chosen whole: what is typed replaces it.
  const Rect bounds = Bounds(dialog);
  Click(bounds.CenterX(), bounds.top + (bounds.Height() * 2) / 5);
  PressKeys("ctrl+a");
  TypeText("Evening");
  PressKeys("Return");
  EXPECT_TRUE(WaitUntil([&] {
    return ReadFile(settings_).find("[layout Evening]") != std::string::npos;
  })) << ReadFile(settings_);
  EXPECT_EQ(target_.Find("#32770", kNameTitle), 0) << "it closes";
}

// The display goes to 1024 x 768, where the layout was not saved, and back
// to 1280 x 1024, where it was; then the computer sleeps and wakes.
TEST_P(KeysLayoutsTest, AnAutoLayoutComesBackWithItsDisplayAndAfterAWake) {
  WriteSettings(LayoutSettings("auto = yes\r\n"));
  Start();
  OpenBoth();
  target_.SetDisplayMode(1024, 768);
  // Long enough for the windows to settle and a restore to come.
  std::this_thread::sleep_for(Milliseconds(1500));
  EXPECT_TRUE(BothAt(kFirstOpened, kSecondOpened, Milliseconds(0)))
      << "restored on another display: " << Bounds(first_);
  target_.SetDisplayMode(kScreenWidth, kScreenHeight);
  EXPECT_TRUE(BothAt(kFirstSaved, kSecondSaved, kLongWait))
      << Bounds(first_) << " " << Bounds(second_);

  Focus(target_, first_);
  PressKeys("ctrl+alt+z");
  ASSERT_TRUE(BothAt(kFirstOpened, kSecondOpened)) << "undone";
  target_.PowerEvent(kSuspend);
  target_.PowerEvent(kResume);
  EXPECT_TRUE(BothAt(kFirstSaved, kSecondSaved, kLongWait))
      << "after the wake: " << Bounds(first_);
}

INSTANTIATE_TEST_SUITE_P(Builds, KeysLayoutsTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
