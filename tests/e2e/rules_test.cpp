// Rules in sizer-keys under Wine: windows of another program get a rule's
// preset once, as they open, by their program, title or class; a window
// created hidden when it shows; windows already open at a reading of the
// settings where the rule says so; programs that put back their own size
// end at the rule's, but for one that fights, and the user's changes within
// the settling time stand; and a storm of windows opening and closing, each
// matching one sized once and no other touched, while the program answers
// and holds no more than it did.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/child_process.h"
#include "bench/cli_program.h"
#include "bench/target_program.h"
#include "bench/wait_until.h"
#include "bench/wine_prefix.h"
#include "bench/x_input.h"
#include "resources_flat.h"
#include "test_names.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

const Rect kPlace{60, 80, 460, 380};  // 400 x 300

// The helper's windows are of the program "target.exe".
constexpr char kPresets[] =
    "[preset small]\r\nsize = 640x480\r\n"
    "[preset wide]\r\nsize = 700 x 300\r\n"
    "[keys]\r\nmenu = Ctrl+Alt+M\r\n";

class RulesTest : public ::testing::TestWithParam<Arch> {
 protected:
  RulesTest() : target_(GetParam()) {
    char folder[] = "/tmp/bench-rules-XXXXXX";
    if (!mkdtemp(folder)) throw BenchError("no temporary folder");
    folder_ = folder;
    char drafts[] = "/tmp/bench-rules-drafts-XXXXXX";
    if (!mkdtemp(drafts)) throw BenchError("no temporary folder");
    drafts_ = drafts;
    settings_ = folder_ + "/sizer.ini";
  }
  ~RulesTest() override {
    std::remove(settings_.c_str());
    rmdir(folder_.c_str());
    rmdir(drafts_.c_str());
  }

  void WriteSettings(const std::string& rules) {
    // Written elsewhere and moved over it, as editors save: the move alone
    // is what the watched folder sees.
    const std::string temporary = drafts_ + "/sizer.ini.new";
    std::ofstream(temporary, std::ios::binary) << kPresets << rules;
    std::rename(temporary.c_str(), settings_.c_str());
  }

  void Start(const std::string& rules) {
    WriteSettings(rules);
    keys_ = ChildProcess(
        {"wine", KeysExecutable(GetParam()), "--config", "Z:" + settings_},
        ProcessOptions{WineEnvironment(Bench().wine), false,
                       Bench().LogFile("sizer-keys.log")});
    ASSERT_TRUE(WaitUntil([&] { return Resident() != 0; }, kLongWait))
        << "sizer-keys did not start";
  }

  Hwnd Resident() { return target_.Find("SizerKeysResident", "sizer-keys"); }

  Hwnd Open(const std::string& title, WindowOptions options = {}) {
    options.placed = true;
    options.left = kPlace.left;
    options.top = kPlace.top;
    options.width = kPlace.Width();
    options.height = kPlace.Height();
    options.activate = false;
    return target_.Open(title, options);
  }

  Rect Bounds(Hwnd window) { return target_.Info(window).bounds; }

  bool BecomesSize(Hwnd window, int width, int height,
                   Milliseconds limit = kShortWait) {
    return WaitUntil(
        [&] {
          const Rect b = Bounds(window);
          return b.Width() == width && b.Height() == height;
        },
        limit);
  }

  // Long enough for a rule that would come to have come.
  static void Settle() { std::this_thread::sleep_for(Milliseconds(700)); }

  bool HasSize(Hwnd window, int width, int height) {
    const Rect b = Bounds(window);
    return b.Width() == width && b.Height() == height;
  }

  TargetProgram target_;
  std::string folder_;
  std::string drafts_;  // on the same file system, outside the folder
  std::string settings_;
  ChildProcess keys_;
};

// Without a settling time (settle = 0): the helper's own resize below is
// no user's, and would be undone within one.
TEST_P(RulesTest, SizesEachWindowOfTheProgramAndTitleOnceExactly) {
  Start(
      "[rule reports]\r\nprocess = TARGET\r\ntitle-has = отчёт\r\n"
      "preset = small\r\nsettle = 0\r\n");
  const Hwnd first = Open("Отчёт за май");
  const Hwnd second = Open("Второй ОТЧЁТ");
  const Hwnd other = Open("Письмо");
  ASSERT_TRUE(BecomesSize(first, 640, 480)) << "the first window";
  ASSERT_TRUE(BecomesSize(second, 640, 480)) << "the second";
  EXPECT_EQ(Bounds(first).left, kPlace.left) << "where it opened";
  EXPECT_EQ(Bounds(first).top, kPlace.top);
  Settle();
  EXPECT_TRUE(HasSize(other, 400, 300)) << "no rule for it";

  // The user sizes it; it changes its title, hides and shows again: the
  // rule is done with it.
  target_.Resize(first, 500, 350);
  target_.Retitle(first, "Отчёт за июнь");
  target_.ShowAs(first, "hide");
  target_.ShowAs(first, "show");
  Settle();
  EXPECT_TRUE(HasSize(first, 500, 350)) << "not sized again";
}

TEST_P(RulesTest, AWindowCreatedHiddenIsSizedWhenItShows) {
  Start("[rule by title]\r\ntitle = Позже\r\npreset = wide\r\n");
  const Hwnd later = Open("Позже", WindowOptions::Hidden());
  std::this_thread::sleep_for(Milliseconds(1000));
  EXPECT_TRUE(HasSize(later, 400, 300)) << "hidden, it is left alone";
  target_.ShowAs(later, "show");
  EXPECT_TRUE(BecomesSize(later, 700, 300)) << "shown a second later";
}

// A rule is for a program's main windows, each left in the state it opened
// in: its dialogs and fixed-size boxes only where the rule says so, and a
// maximised window restored only by a preset that says so in writing.
TEST_P(RulesTest, TakesMainWindowsAndLeavesEachInTheStateItOpenedIn) {
  constexpr unsigned kMaximized = 0x01000000;  // WS_MAXIMIZE
  Start(
      "[preset restoring]\r\nsize = 500x350\r\nrestore = yes\r\n"
      "[rule restoring]\r\ntitle-has = восстановить\r\n"
      "preset = restoring\r\n"
      "[rule dialogs too]\r\ntitle-has = с диалогами\r\ndialogs = yes\r\n"
      "preset = wide\r\n"
      "[rule the program]\r\nprocess = target\r\npreset = small\r\n");
  const Hwnd main = Open("Главное");
  ASSERT_TRUE(BecomesSize(main, 640, 480)) << "its main window";
  WindowOptions owned;
  owned.owner = main;
  const Hwnd dialog = Open("Диалог", owned);
  WindowOptions fixed;
  fixed.fixedSize = true;
  const Hwnd box = Open("О программе", fixed);
  const Hwnd allowed = Open("Окно с диалогами", owned);
  EXPECT_TRUE(BecomesSize(allowed, 700, 300)) << "dialogs = yes";
  Settle();
  EXPECT_TRUE(HasSize(dialog, 400, 300)) << "an owned window";
  EXPECT_TRUE(HasSize(box, 400, 300)) << "one without a sizing border";

  const Hwnd maximised = Open("Развёрнутое", WindowOptions::Hidden());
  target_.ShowAs(maximised, "maximize");
  const Hwnd restored = Open("Восстановить", WindowOptions::Hidden());
  target_.ShowAs(restored, "maximize");
  EXPECT_TRUE(BecomesSize(restored, 500, 350)) << "restore = yes, written";
  EXPECT_EQ(target_.Info(restored).style & kMaximized, 0u);
  Settle();
  EXPECT_NE(target_.Info(maximised).style & kMaximized, 0u)
      << "kept maximised: " << Bounds(maximised);
}

TEST_P(RulesTest, AClassRuleAndWindowsAlreadyOpenAtAReading) {
  const Hwnd before = Open("Было до правил");
  WindowOptions ofClass;
  ofClass.className = "BenchRuleClass";
  const Hwnd classed = Open("Было другого класса", ofClass);
  Start("");
  Settle();
  WriteSettings(
      "[rule old ones]\r\ntitle-has = было до\r\npreset = small\r\n"
      "existing = yes\r\n"
      "[rule by class]\r\nclass = benchruleclass\r\npreset = wide\r\n");
  ASSERT_TRUE(BecomesSize(before, 640, 480)) << "existing = yes at a reading";
  Settle();
  EXPECT_TRUE(HasSize(classed, 400, 300)) << "its rule says existing = no";

  const Hwnd opened = Open("Новое окно", ofClass);
  EXPECT_TRUE(BecomesSize(opened, 700, 300)) << "a new window of the class";
}

// How many times the window was given that size, as its program saw it.
int TimesSized(TargetProgram& target, Hwnd window, int width, int height) {
  const std::string size =
      ":" + std::to_string(width) + ":" + std::to_string(height) + ":";
  int times = 0;
  for (const std::string& event : target.TakeEvents(window))
    times += event.rfind("poschanged:", 0) == 0 &&
             event.find(size) != std::string::npos;
  return times;
}

// Programs that put back their own size after they show: once at 300 ms,
// at 300 ms and 1.5 s, and one that does after every change of the rule's.
// The first two end at the rule's size; the fighter is given up after three
// applications, said once, and left as it is.
TEST_P(RulesTest, AProgramThatPutsBackItsSizeEndsAtTheRulesUnlessItFights) {
  Start("[rule Неспокойные]\r\ntitle-has = неспокойное\r\npreset = small\r\n");
  WindowOptions once, twice, fighting;
  once.putsBackMs = {300};
  twice.putsBackMs = {300, 1500};
  fighting.fightsMs = 300;
  const Hwnd first = Open("Неспокойное 1", once);
  const Hwnd second = Open("Неспокойное 2", twice);
  const Hwnd fighter = Open("Неспокойное 3", fighting);
  // Past the settling time of all three.
  std::this_thread::sleep_for(Milliseconds(3500));
  EXPECT_TRUE(HasSize(first, 640, 480)) << Bounds(first);
  EXPECT_TRUE(HasSize(second, 640, 480)) << Bounds(second);
  EXPECT_TRUE(HasSize(fighter, 400, 300))
      << "left as it is: " << Bounds(fighter);
  EXPECT_EQ(TimesSized(target_, first, 640, 480), 2);
  EXPECT_EQ(TimesSized(target_, second, 640, 480), 3);
  EXPECT_EQ(TimesSized(target_, fighter, 640, 480), 3) << "three applications";
  EXPECT_NE(target_.Balloon("программа target.exe всякий раз возвращает окну "
                            "свой размер: правило «Неспокойные»",
                            kLongWait),
            "");
}

// Within the settling time the user drags the window's border with the
// mouse, gives it a preset by a key of sizer-keys, or sizes it with
// sizer-cli: each keeps what the user gave it.
TEST_P(RulesTest, TheUsersChangesWithinTheSettlingTimeStand) {
  Start(
      "[preset keyed]\r\nsize = 500x350\r\nhotkey = Ctrl+Alt+1\r\n"
      "[rule mine]\r\ntitle-has = моё\r\npreset = small\r\n"
      "settle = 8000\r\n");
  // Apart, so that each border dragged or window clicked is its own.
  const auto openAt = [&](const std::string& title, int left, int top) {
    WindowOptions options = WindowOptions::At(left, top, 400, 300);
    options.activate = false;
    return target_.Open(title, options);
  };
  const Hwnd dragged = openAt("Моё: мышь", 20, 20);
  const Hwnd keyed = openAt("Моё: клавиша", 700, 20);
  const Hwnd scripted = openAt("Моё: sizer-cli", 20, 520);
  for (const Hwnd window : {dragged, keyed, scripted})
    ASSERT_TRUE(BecomesSize(window, 640, 480));

  // Its right border, by the real mouse, in steps as a hand drags it.
  const Rect before = Bounds(dragged);
  const int y = before.CenterY();
  PressLeftButton(before.right - 2, y);
  for (int step = 1; step <= 4; ++step) {
    MovePointer(before.right - 2 + 25 * step, y);
    std::this_thread::sleep_for(Milliseconds(50));
  }
  ReleaseLeftButton();
  ASSERT_TRUE(WaitUntil([&] { return Bounds(dragged).Width() > 700; }))
      << "the drag did not size it: " << Bounds(dragged);
  const Rect draggedTo = Bounds(dragged);

  const Rect keyedAt = Bounds(keyed);
  Click(keyedAt.CenterX(), keyedAt.CenterY());
  ASSERT_TRUE(WaitUntil([&] { return target_.Foreground() == keyed; }));
  PressKeys("ctrl+alt+1");
  ASSERT_TRUE(BecomesSize(keyed, 500, 350)) << "the key";

  const CliResult cli = RunCli(
      GetParam(), {"set", "--hwnd", std::to_string(scripted), "520x360"});
  ASSERT_EQ(cli.status, 0) << cli.err;

  Settle();
  EXPECT_EQ(Bounds(dragged), draggedTo) << "the drag stands";
  EXPECT_TRUE(HasSize(keyed, 500, 350)) << Bounds(keyed);
  EXPECT_TRUE(HasSize(scripted, 520, 360)) << Bounds(scripted);
  // Not even for a moment, during the drag.
  for (const Hwnd window : {dragged, keyed, scripted})
    EXPECT_EQ(TimesSized(target_, window, 640, 480), 1)
        << "sized by the rule again: " << target_.Title(window);
}

// The storm: a thousand windows over 20 s, about 150 standing at a time,
// each for 3 s, long enough to be sized on a machine loaded by the whole
// test command (1.5 s was not, for one window in a hundred). Twice as many
// at a time as over 40 s proves as much of the watch in half the time.
constexpr int kStormWindows = 1000;
constexpr int kMarkedEvery = 10;
constexpr Milliseconds kStormPeriod{20};
constexpr Milliseconds kStormLife{3000};
const Rect kStormPlace{700, 500, 1000, 700};  // 300 x 200
// Its resources are read once this much of it has passed, when whatever
// the program makes once for rules and for its menu has been made.
constexpr Milliseconds kStormWarmUp{8000};

class RulesStormTest : public RulesTest {
 protected:
  Hwnd ShownMenu() {
    const Hwnd menu = target_.Find("#32768", "");
    return menu != 0 && target_.Info(menu).visible ? menu : 0;
  }

  // Opens the menu by its key and chooses its first item, the preset
  // "small" for the window in front; how long the menu took to show from
  // the press that opened it, none when three presses did not. Under Wine
  // now and then a key pressed among windows opening and closing is lost
  // before it reaches any program (about one in forty here, the menu then
  // coming at the next press); and an Escape pressed while the menu shows
  // goes to the window in front, not to the menu.
  std::optional<Milliseconds> TimeTheMenu(Hwnd focused) {
    for (int press = 0; press < 3; ++press) {
      Focus(focused);
      const auto asked = Clock::now();
      PressKeys("ctrl+alt+m");
      if (!WaitUntil([&] { return ShownMenu() != 0; }, Milliseconds(2000))) {
        ++lostPresses_;
        continue;
      }
      const auto took =
          std::chrono::duration_cast<Milliseconds>(Clock::now() - asked);
      Hwnd menu = 0;
      EXPECT_TRUE(WaitUntil([&] {
        menu = ShownMenu();
        return menu != 0 && target_.MenuTracks(menu);
      })) << "the menu does not follow the mouse";
      const Rect bounds = target_.Info(menu).bounds;
      Click(bounds.CenterX(), bounds.top + 10);
      EXPECT_TRUE(WaitUntil([&] { return ShownMenu() == 0; })) << "closed";
      return took;
    }
    return std::nullopt;
  }

  // Keys reach Wine through the window that has the focus; the menu's
  // choice gives it back, but not always at once.
  void Focus(Hwnd window) {
    if (WaitUntil([&] { return target_.Foreground() == window; },
                  Milliseconds(1000)))
      return;
    const Rect bounds = Bounds(window);
    Click(bounds.CenterX(), bounds.CenterY());
    EXPECT_TRUE(WaitUntil([&] { return target_.Foreground() == window; }));
  }

  ProcessResources Resources() {
    return target_.Resources(target_.Info(Resident()).processId);
  }

  int lostPresses_ = 0;
};

std::string Describe(const ProcessResources& r) {
  return "windows " + std::to_string(r.windows) + ", GDI objects " +
         std::to_string(r.gdiObjects) + ", private bytes " +
         std::to_string(r.privateBytes);
}

TEST_P(RulesStormTest, EachMatchingWindowSizedOnceNoOtherTouchedAndAllFlat) {
  Start(
      "[rule marked]\r\nclass = BenchStormMarked\r\npreset = small\r\n"
      "[rule none of them]\r\ntitle-has = нет такого\r\npreset = wide\r\n");
  const Hwnd focused = Open("Фокус");
  ASSERT_TRUE(TimeTheMenu(focused)) << "the menu before the storm";

  const auto start = Clock::now();
  target_.StartStorm(kStormWindows, kMarkedEvery, kStormPeriod, kStormLife,
                     kStormPlace, {640, 480});
  std::vector<Milliseconds> menuTimes;
  std::optional<ProcessResources> warm;
  StormProgress progress;
  while (!(progress = target_.WaitForStorm(Milliseconds(0))).ended) {
    if (!warm && Clock::now() - start >= kStormWarmUp) warm = Resources();
    const std::optional<Milliseconds> took = TimeTheMenu(focused);
    EXPECT_TRUE(took) << "the menu did not open";
    if (took) menuTimes.push_back(*took);
    std::this_thread::sleep_for(Milliseconds(1000));
  }
  const ProcessResources atEnd = Resources();
  std::sort(menuTimes.begin(), menuTimes.end());
  std::cout
      << "storm: " << progress.opened << " windows in "
      << std::chrono::duration_cast<Milliseconds>(Clock::now() - start).count()
      << " ms, the slowest sized " << progress.slowestMs
      << " ms after it opened; the menu opened " << menuTimes.size()
      << " times, median " << menuTimes[menuTimes.size() / 2].count()
      << " ms, slowest " << menuTimes.back().count() << " ms (" << lostPresses_
      << " presses lost)\n  after "
      << "the warm-up: " << (warm ? Describe(*warm) : "not read")
      << "\n  at the end: " << Describe(atEnd) << "\n";

  EXPECT_EQ(progress.opened, kStormWindows);
  EXPECT_EQ(progress.markedOnce, kStormWindows / kMarkedEvery)
      << "never sized " << progress.markedNever << ", to another size "
      << progress.markedWrong << ", more than once " << progress.markedMore;
  EXPECT_EQ(progress.plainTouched, 0) << "windows no rule is for";
  EXPECT_LT(menuTimes.back(), Milliseconds(1000)) << "the slowest menu";
  ASSERT_TRUE(warm);
  ExpectStayedFlat(*warm, atEnd);
}

INSTANTIATE_TEST_SUITE_P(Builds, RulesStormTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

INSTANTIATE_TEST_SUITE_P(Builds, RulesTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
