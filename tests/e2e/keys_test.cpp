// sizer-keys under Wine, driven by real key presses and clicks while a
// window of another program has the focus: a preset's key sizes that window
// exactly, cycles, undo puts it back, the settings file is followed as it is
// edited, a hung program holds nothing up, the icon's clicks open its menus,
// a key another program holds stays that program's, and one runs per
// session.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/child_process.h"
#include "bench/sizer_program.h"
#include "bench/target_program.h"
#include "bench/wait_until.h"
#include "bench/wine_prefix.h"
#include "bench/x_input.h"
#include "bench/x_screen.h"
#include "keys_fixture.h"
#include "test_names.h"

namespace bench {
namespace {

TEST_P(KeysTest, AKeySizesTheFocusedWindowKeepsOrPlacesItCyclesAndUndoes) {
  Start();
  const Hwnd window = Open("Цель");
  Focus(target_, window);

  PressKeys("ctrl+alt+1");
  ASSERT_TRUE(BecomesSize(target_, window, 640, 480)) << "the first key";
  EXPECT_EQ(Bounds(window).left, kPlace.left) << "kept where it stands";
  EXPECT_EQ(Bounds(window).top, kPlace.top);

  PressKeys("ctrl+alt+2");
  ASSERT_TRUE(BecomesSize(target_, window, 500, 400)) << "the placing key";
  const Rect work = target_.WorkArea(window);
  EXPECT_EQ(Bounds(window).left, work.left) << "placed top-left";
  EXPECT_EQ(Bounds(window).top, work.top);

  const int cycle[][2] = {{300, 200}, {350, 250}, {420, 330}};
  for (const auto& size : cycle) {
    PressKeys("ctrl+alt+3");
    ASSERT_TRUE(BecomesSize(target_, window, size[0], size[1]))
        << "cycling to " << size[0];
  }

  PressKeys("ctrl+alt+z");
  EXPECT_TRUE(BecomesSize(target_, window, 350, 250)) << "the first undo";
  PressKeys("ctrl+alt+z");
  EXPECT_TRUE(BecomesSize(target_, window, 300, 200)) << "the second undo";
}

// What a user's own file asks that the window or the keyboard cannot give:
// a size the window refuses is passed by the next press, a place that
// would leave its title bar off the screen is not carried out and said,
// and Shift with a letter is refused with its line.
TEST_P(KeysTest, PassesARefusedSizeKeepsTheTitleBarOnScreenAndRefusesShiftA) {
  WriteSettings(
      "[preset limited]\r\nsize = 300x200, 1000x700, 420x330\r\n"
      "hotkey = Ctrl+Alt+1\r\n"
      "[preset far]\r\nsize = 640x480\r\nplace = 5000,5000\r\n"
      "hotkey = Ctrl+Alt+2\r\n"
      "[preset shifted]\r\nsize = 500x400\r\nhotkey = Shift+A\r\n");
  Start();
  const std::string shifted =
      Balloon("[preset shifted], hotkey = «Shift+A»", kLongWait);
  EXPECT_NE(shifted.find("Z:" + settings_ + ", строка 10,"), std::string::npos)
      << shifted;
  EXPECT_NE(shifted.find("Shift с клавишей A печатает знак"), std::string::npos)
      << shifted;

  const Hwnd window = Open("Цель");
  target_.LimitSize(window, 800, 900);
  Focus(target_, window);
  const int cycle[][2] = {{300, 200}, {800, 700}, {420, 330}, {300, 200}};
  for (const auto& size : cycle) {
    PressKeys("ctrl+alt+1");
    ASSERT_TRUE(BecomesSize(target_, window, size[0], size[1]))
        << "cycling to " << size[0] << ": " << Bounds(window);
  }

  const Rect before = Bounds(window);
  PressKeys("ctrl+alt+2");
  ASSERT_TRUE(BecomesSize(target_, window, 640, 480)) << "sized";
  EXPECT_EQ(Bounds(window).left, before.left) << "not moved off the screen";
  EXPECT_EQ(Bounds(window).top, before.top);
  EXPECT_NE(Balloon("окно не сдвинуто: на месте 5000,5000", kLongWait), "");
}

// A restore gives a window minimised from maximised back maximised: with
// restore = yes (the default) it still ends normal at the preset's size.
TEST_P(KeysTest, AWindowMinimisedFromMaximisedEndsNormalAtThePresetsSize) {
  constexpr unsigned kInState =
      0x20000000 | 0x01000000;  // minimised, maximised
  Start();
  const Hwnd window = Open("Цель");
  Focus(target_, window);
  target_.ShowAs(window, "maximize");
  ASSERT_TRUE(WaitUntil(
      [&] { return (target_.Info(window).style & 0x01000000) != 0; }));
  target_.ShowAs(window, "showminimized");
  ASSERT_TRUE(WaitUntil(
      [&] { return (target_.Info(window).style & 0x20000000) != 0; }));
  ASSERT_TRUE(WaitUntil([&] { return target_.Foreground() == window; }));
  PressKeys("ctrl+alt+1");
  EXPECT_TRUE(BecomesSize(target_, window, 640, 480)) << Bounds(window);
  EXPECT_EQ(target_.Info(window).style & kInState, 0u) << "normal";
  EXPECT_EQ(Bounds(window).left, kPlace.left) << "at its normal place";
}

TEST_P(KeysTest, UndoPutsAMinimisedOrMaximisedWindowBackIntoThatState) {
  constexpr unsigned kMinimized = 0x20000000;  // WS_MINIMIZE
  constexpr unsigned kMaximized = 0x01000000;  // WS_MAXIMIZE
  struct Case {
    const char* state;  // as the helper puts it, staying in the foreground
    unsigned style;
  };
  Start();
  for (const Case& c :
       {Case{"maximize", kMaximized}, Case{"showminimized", kMinimized}}) {
    const Hwnd window = Open("Цель");
    Focus(target_, window);
    const auto inState = [&] {
      return (target_.Info(window).style & c.style) != 0;
    };
    target_.ShowAs(window, c.state);
    ASSERT_TRUE(WaitUntil(inState)) << c.state;
    ASSERT_TRUE(WaitUntil([&] { return target_.Foreground() == window; }));
    PressKeys("ctrl+alt+1");
    ASSERT_TRUE(BecomesSize(target_, window, 640, 480)) << c.state;

    PressKeys("ctrl+alt+z");
    EXPECT_TRUE(WaitUntil(inState)) << c.state << ": back into it";
    target_.ShowAs(window, "restore");
    EXPECT_TRUE(WaitUntil([&] { return Bounds(window) == kPlace; }))
        << c.state << ": restored to " << Bounds(window);
    target_.Close(window);
  }
}

TEST_P(KeysTest, FollowsTheSettingsFileAsItIsEdited) {
  Start();
  const Hwnd window = Open("Цель");
  Focus(target_, window);
  WriteSettings("[preset other]\r\nsize = 555x444\r\nhotkey = Ctrl+Alt+5\r\n");
  // The new key works once the file is read again.
  ASSERT_TRUE(WaitUntil([&] {
    PressKeys("ctrl+alt+5");
    return BecomesSize(target_, window, 555, 444, Milliseconds(300));
  })) << "the new key";
  PressKeys("ctrl+alt+1");
  std::this_thread::sleep_for(Milliseconds(500));
  EXPECT_EQ(Bounds(window).Width(), 555) << "the old key is gone";
}

// The menu's «Ошибки в настройках…»: every fault, in a window of its own,
// where a balloon had room for one and a half.
TEST_P(KeysTest, TheFaultListShowsEveryFaultWithTheFilesPath) {
  constexpr int kFaultsRow = 2;  // above «Запускать вместе с Windows»
  std::string file;
  for (int i = 0; i < 16; ++i)
    file += "[preset p" + std::to_string(i) + "]\r\nsize = 0x0\r\n";
  WriteSettings(file);
  Start();
  ChooseInFullMenu(kFaultsRow);
  std::string text;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Hwnd box = target_.Find("#32770", "Ошибки в настройках");
        if (box == 0) return false;
        for (const Hwnd child : target_.Children(box))
          text += target_.Text(child) + "\n";
        return true;
      },
      kLongWait))
      << "no window of the faults";
  EXPECT_NE(text.find("Файл настроек: Z:" + settings_), std::string::npos)
      << text;
  EXPECT_NE(text.find("строка 32, [preset p15]"), std::string::npos) << text;
}

TEST_P(KeysTest, ADeletedSettingsFileIsSaidOnce) {
  Start();
  std::remove(settings_.c_str());
  const std::string said =
      Balloon("больше нет: клавиши и правила сняты", kLongWait);
  EXPECT_NE(said.find("Z:" + settings_), std::string::npos) << said;
}

TEST_P(KeysTest, AHungProgramHoldsUpNoKeyForAnotherWindow) {
  Start();
  TargetProgram other(GetParam());
  const Hwnd hung = Open("Зависает");
  const Hwnd answering =
      other.Open("Отвечает", WindowOptions::At(500, 100, 300, 200));
  target_.StallWhenReached(hung, 6000);
  Focus(target_, hung);
  PressKeys("ctrl+alt+1");
  // Once its program stalls in the resize, the key for the other window.
  ASSERT_TRUE(Stalls(hung));
  Focus(other, answering);
  const auto pressed = std::chrono::steady_clock::now();
  PressKeys("ctrl+alt+2");
  ASSERT_TRUE(BecomesSize(other, answering, 500, 400));
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, Milliseconds(1000));
  // Its menu opens meanwhile, at once: from the key's press to the menu's
  // window on the screen, as this bench sees it (xdotool's start and the
  // look at the windows included).
  const auto asked = std::chrono::steady_clock::now();
  PressKeys("ctrl+alt+m");
  ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the menu";
  const auto opened = std::chrono::duration_cast<Milliseconds>(
      std::chrono::steady_clock::now() - asked);
  std::cout << "the menu opened " << opened.count()
            << " ms after its key while a program hung\n";
  EXPECT_LT(opened, Milliseconds(1000));
  CloseMenu();
  // The hung program's key, whose wait the next key cut short, is told of
  // once the rest of its wait has passed without an answer.
  EXPECT_NE(Balloon("программа окна не отвечает", kLongWait), "");
  // And the queued resize comes once the hung program answers.
  EXPECT_TRUE(BecomesSize(target_, hung, 640, 480, kLongWait));
}

TEST_P(KeysTest, APresetChosenInTheMenuSizesTheWindowInFrontBeforeIt) {
  Start();
  const Hwnd window = Open("Цель");
  Focus(target_, window);
  // Beside the time the menu takes while a program hangs.
  const auto asked = std::chrono::steady_clock::now();
  PressKeys("ctrl+alt+m");
  ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the menu";
  std::cout << "the menu opened "
            << std::chrono::duration_cast<Milliseconds>(
                   std::chrono::steady_clock::now() - asked)
                   .count()
            << " ms after its key\n";
  // Its key again, while it is open, opens no second menu over it.
  const Hwnd shown = ShownMenu();
  PressKeys("ctrl+alt+m");
  EXPECT_FALSE(WaitUntil(
      [&] {
        for (const Hwnd w : target_.TopLevelWindows())
          if (w != shown && target_.Info(w).className == "#32768" &&
              target_.Info(w).visible)
            return true;
        return false;
      },
      Milliseconds(1000)))
      << "a second menu";
  // The first item, the preset "small", a few pixels below the menu's top.
  const Rect menu = TrackingMenu();
  ASSERT_GT(menu.Width(), 0) << "the menu does not follow the mouse";
  Click(menu.CenterX(), menu.top + 10);
  EXPECT_TRUE(BecomesSize(target_, window, 640, 480));
  EXPECT_TRUE(WaitUntil([&] { return !MenuShown(); }));
}

// Real key presses in the menu: Escape closes it, the arrows and Enter
// choose, as in any program's menu.
TEST_P(KeysTest, TheMenuAnswersTheKeyboard) {
  Start();
  const Hwnd window = Open("Цель");
  Focus(target_, window);
  PressKeys("ctrl+alt+m");
  ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the menu";
  PressKeys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return !MenuShown(); })) << "Escape closes it";
  if (MenuShown()) CloseMenu();

  Focus(target_, window);
  PressKeys("ctrl+alt+m");
  ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the menu again";
  PressKeys("Down");
  PressKeys("Return");
  EXPECT_TRUE(BecomesSize(target_, window, 640, 480))
      << "the first preset, chosen by its keys";
  EXPECT_TRUE(WaitUntil([&] { return !MenuShown(); }));
  if (MenuShown()) CloseMenu();
}

TEST_P(KeysTest, ClicksOnTheIconOpenItsMenusForTheWindowInFrontBeforeThem) {
  Start();
  const Hwnd window = Open("Цель");
  Focus(target_, window);
  int x = 0, y = 0;
  IconPlace(x, y);
  RightClick(x, y);
  ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the full menu";
  const int fullHeight = target_.Info(ShownMenu()).bounds.Height();
  CloseMenu();

  Focus(target_, window);
  Click(x, y);
  const Rect menu = TrackingMenu();
  ASSERT_GT(menu.Width(), 0) << "the presets' menu";
  EXPECT_LT(menu.Height(), fullHeight) << "the presets' menu is the shorter";
  // The first item, the preset "small".
  Click(menu.CenterX(), menu.top + 10);
  EXPECT_TRUE(BecomesSize(target_, window, 640, 480));
}

TEST_P(KeysTest, AKeyHeldByAnotherProgramIsNamedAndStaysThatProgramsOwn) {
  constexpr unsigned kCtrlAlt = 0x0002 | 0x0001;  // MOD_CONTROL | MOD_ALT
  TargetProgram other(GetParam());
  const Hwnd holder =
      other.Open("Держит клавишу", WindowOptions::At(700, 100, 300, 200));
  other.HoldHotkey(holder, kCtrlAlt, '1');
  Start();
  EXPECT_NE(Balloon("Ctrl+Alt+1 уже занято другой программой", kLongWait), "")
      << "the held key is named";

  const Hwnd window = Open("Цель");
  Focus(target_, window);
  PressKeys("ctrl+alt+2");
  EXPECT_TRUE(BecomesSize(target_, window, 500, 400)) << "the others work";
  // The system gives a held key to its holder whatever sizer-keys does:
  // these two say only that the bench holds it; that sizer-keys saw it
  // held and took nothing is the balloon's check above, and the size below.
  PressKeys("ctrl+alt+1");
  EXPECT_TRUE(TakesKey(other, holder)) << "the held key reaches its holder";
  EXPECT_EQ(Bounds(window).Width(), 500) << "and sizes nothing";

  ChildProcess quit = StartKeys({"--quit"});
  ASSERT_TRUE(quit.WaitForExit(kLongWait));
  ASSERT_TRUE(keys_.WaitForExit(kLongWait));
  PressKeys("ctrl+alt+1");
  EXPECT_TRUE(TakesKey(other, holder)) << "still its holder's once it quit";
}

TEST_P(KeysTest, RunsOncePerSessionAndQuitEndsIt) {
  Start();
  ChildProcess second = StartKeys({"--config", "Z:" + settings_});
  int status = -1;
  ASSERT_TRUE(second.WaitForExit(kLongWait, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(keys_.Running()) << "the first one stays";
  EXPECT_TRUE(WaitUntil([&] { return MenuShown(); }))
      << "and opens its menu for the second start";
  CloseMenu();

  ChildProcess quit = StartKeys({"--quit"});
  ASSERT_TRUE(quit.WaitForExit(kLongWait, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_TRUE(keys_.WaitForExit(kLongWait, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  // Its other statuses, as the user's guide gives them.
  struct Case {
    std::vector<std::string> arguments;
    int status;
  };
  const Case cases[] = {
      {{"--quit"}, 4},            // none running
      {{"--no-such-option"}, 2},  // a bad command line
      {{"--config"}, 2},          // an option without its value
      // read as sizer-cli reads them: an empty path, an option for a
      // value, a value for a flag
      {{"--config="}, 2},
      {{"--config", "--quit"}, 2},
      {{"--quit=yes"}, 2},
  };
  for (const Case& c : cases) {
    ChildProcess run = StartKeys(c.arguments);
    ASSERT_TRUE(run.WaitForExit(kLongWait, &status)) << c.arguments[0];
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.status)
        << c.arguments[0] << ": " << status;
  }
  EXPECT_EQ(Resident(), 0) << "none started";
}

// Its help, on its standard output here (a message box where it has none),
// with status 0; a wrong command line names its mistake.
TEST_P(KeysTest, ShowsItsHelpAndNamesAMistakeOfTheCommandLine) {
  const ProcessOptions options{WineEnvironment(Bench().wine), false,
                               Bench().LogFile("sizer-keys-help.log")};
  const std::string keys = KeysExecutable(GetParam());
  for (const char* asked : {"--help", "/?", "-h"}) {
    std::string out;
    EXPECT_EQ(RunCommand({"wine", keys, asked}, options, kLongWait, &out), 0)
        << asked;
    EXPECT_NE(out.find("sizer-keys --quit"), std::string::npos)
        << asked << ": " << out;
    EXPECT_NE(out.find("--config"), std::string::npos) << asked;
  }
  std::string out;
  EXPECT_EQ(RunCommand({"sh", "-c", "wine '" + keys + "' --no-such 2>&1"},
                       options, kLongWait, &out),
            2);
  EXPECT_NE(out.find("неизвестный параметр «--no-such»"), std::string::npos)
      << out;
  EXPECT_EQ(Resident(), 0) << "none started";
}

// Under Wine the shell cannot restart: its taskbar is the virtual
// desktop's own process, with which every window of the desktop goes. So
// the test plays its part, as the shell does it on Windows.
// The menu runs a loop of its own, which would swallow the end of the
// program's.
TEST_P(KeysTest, QuitEndsItWhileItsMenuIsOpen) {
  Start();
  ChildProcess second = StartKeys({"--config", "Z:" + settings_});
  int status = -1;
  ASSERT_TRUE(second.WaitForExit(kLongWait, &status));
  ASSERT_TRUE(WaitUntil([&] { return MenuShown(); })) << "the menu";
  ChildProcess quit = StartKeys({"--quit"});
  ASSERT_TRUE(quit.WaitForExit(kLongWait, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(keys_.WaitForExit(kLongWait, &status)) << "it goes on running";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(MenuShown());
}

TEST_P(KeysTest, ItsIconComesBackWhenTheShellSaysTheTaskbarIsMadeAgain) {
  Start();
  int x = 0, y = 0;
  IconPlace(x, y);
  const Hwnd resident = Resident();
  target_.ForgetIcon(resident, 1);
  Click(x, y);
  ASSERT_FALSE(WaitUntil([&] { return MenuShown(); }, Milliseconds(1000)))
      << "the icon is still there";
  target_.Broadcast("TaskbarCreated");
  ASSERT_TRUE(WaitUntil([&] {
    Click(x, y);
    return WaitUntil([&] { return MenuShown(); }, Milliseconds(500));
  })) << "the icon did not come back";
  CloseMenu();

  // Told so while its icon is still there, it keeps the icon and still
  // speaks through it: a key with no window in the foreground says so.
  target_.Broadcast("TaskbarCreated");
  PressKeys("ctrl+alt+1");
  EXPECT_NE(Balloon("нет окна, которому задать размер", kLongWait), "");
}

TEST_P(KeysTest, StartingWithWindowsIsWrittenOnlyWhenChosenAndShownChecked) {
  Start();
  EXPECT_EQ(RunValue(), "") << "written before it was chosen";
  EXPECT_FALSE(CheckedInFullMenu(kStartWithWindowsRow));
  EXPECT_EQ(RunValue(), "") << "written as the menu opened";

  // A choice is carried out once its menu has gone.
  std::string value;
  const auto becomes = [&](const std::string& expected) {
    return WaitUntil([&] { return (value = RunValue()) == expected; });
  };
  ChooseInFullMenu(kStartWithWindowsRow);
  const std::string command =
      "\"" + WindowsPath(KeysExecutable(GetParam())) + "\"";
  EXPECT_TRUE(becomes(command)) << "written as " << value;
  EXPECT_TRUE(CheckedInFullMenu(kStartWithWindowsRow));

  ChooseInFullMenu(kStartWithWindowsRow);
  EXPECT_TRUE(becomes("")) << "left once chosen again: " << value;
  EXPECT_FALSE(CheckedInFullMenu(kStartWithWindowsRow));
}

// A value that names another copy is not this one's: unticked, and chosen,
// it names this one.
TEST_P(KeysTest, StartingWithWindowsIsTickedOnlyForThisExecutable) {
  const ProcessOptions options{WineEnvironment(Bench().wine), false,
                               Bench().LogFile("reg.log")};
  ASSERT_EQ(RunCommand({"wine", "reg", "add", kRunKey, "/v", "sizer-keys", "/d",
                        "\"C:\\other\\sizer-keys.exe\"", "/f"},
                       options, kLongWait),
            0);
  Start();
  EXPECT_FALSE(CheckedInFullMenu(kStartWithWindowsRow)) << "another copy's";
  ChooseInFullMenu(kStartWithWindowsRow);
  const std::string command =
      "\"" + WindowsPath(KeysExecutable(GetParam())) + "\"";
  std::string value;
  EXPECT_TRUE(WaitUntil([&] { return (value = RunValue()) == command; }))
      << "written as " << value;
  EXPECT_TRUE(CheckedInFullMenu(kStartWithWindowsRow));
}

// Without --config, the file is looked for at every reading: one put
// beside the program after it started is read once the menu opens.
TEST_P(KeysTest, ASettingsFilePutBesideItLaterIsFoundAtTheNextReading) {
  const std::string keys = folder_ + "/sizer-keys.exe";
  std::filesystem::copy_file(KeysExecutable(GetParam()), keys);
  std::remove(settings_.c_str());
  keys_ = StartKeysAt(keys, {});
  ASSERT_TRUE(WaitUntil([&] { return Resident() != 0; }, kLongWait));
  const Hwnd window = Open("Цель");
  WriteSettings("[preset later]\r\nsize = 555x444\r\nhotkey = Ctrl+Alt+5\r\n");
  int x = 0, y = 0;
  IconPlace(x, y);
  RightClick(x, y);
  CloseMenu();
  Focus(target_, window);
  PressKeys("ctrl+alt+5");
  EXPECT_TRUE(BecomesSize(target_, window, 555, 444)) << "the new file's key";
  std::remove(keys.c_str());
}

// The full menu names the settings file in use, found by the same rule at
// every reading: sizer.ini beside the program while there is one, else
// the one in %APPDATA%.
TEST_P(KeysTest, TheFullMenuNamesTheSettingsFileInUse) {
  const std::string keys = folder_ + "/sizer-keys.exe";
  std::filesystem::copy_file(KeysExecutable(GetParam()), keys);
  StartTracingMenus(keys);
  EXPECT_EQ(FileOnTheFullMenu(), WindowsPath(settings_)) << "beside it";
  std::remove(settings_.c_str());
  EXPECT_EQ(FileOnTheFullMenu(), AppData() + "\\sizer\\sizer.ini")
      << "none beside it";
  std::remove(keys.c_str());
}

TEST_P(KeysTest, TheFullMenuOpensTheSettingsFileMadeFromTheTemplateAndSizer) {
  // Its own copy, beside the main window's program, and no settings file.
  const std::string keys = folder_ + "/sizer-keys.exe";
  const std::string sizer = folder_ + "/sizer.exe";
  std::filesystem::copy_file(KeysExecutable(GetParam()), keys);
  std::filesystem::copy_file(SizerExecutable(GetParam()), sizer);
  std::remove(settings_.c_str());
  Start(keys);

  ChooseInFullMenu(kSettingsFileRow);
  EXPECT_TRUE(WaitUntil([&] {
    return ReadFile(settings_) ==
           ReadFile(SIZER_BUILD_DIR "/generated/sizer.ini");
  })) << "made from the template";
  // A program of its own, started through the file's association: on a
  // busy machine its start may take seconds, as the main window's does.
  EXPECT_TRUE(WaitUntil(
      [&] {
        const Hwnd editor = target_.Find("Notepad", "");
        return editor != 0 &&
               target_.Title(editor).find("sizer") != std::string::npos;
      },
      kLongWait))
      << "opened in the editor";

  ChooseInFullMenu(kMainWindowRow);
  EXPECT_TRUE(WaitUntil(
      [&] { return target_.Find(kMainWindowClass, kApplicationTitle) != 0; },
      kLongWait))
      << "the main window";
  std::remove(keys.c_str());
  std::remove(sizer.c_str());
}

INSTANTIATE_TEST_SUITE_P(Builds, KeysTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
