// A long run of key presses for sizer-keys, as a working day gives them: a
// thousand presses over three windows of other programs, one of whose
// programs stops answering at times in the middle of its resize and one
// that closes as it is sized and opens again, and now and then a press with
// only the desktop in front. Every press must be answered: the window in
// front at the preset's size, or the notice of what happened instead; and
// what sizer-keys holds of the window system and of memory must be as much
// at the end as after the warm-up, read as the main window's soak reads it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/bench_error.h"
#include "bench/child_process.h"
#include "bench/target_program.h"
#include "bench/wait_until.h"
#include "bench/wine_prefix.h"
#include "bench/x_input.h"
#include "resources_flat.h"
#include "test_names.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPresses = 1000;
// By then every kind of press and every problem has come at least once.
constexpr int kWarmUpPresses = 200;
// A problem every so many presses: far enough apart for the balloon of one
// to show before the next (Wine shows a balloon 2 s after it is asked for,
// and only the last one asked for).
constexpr int kPressesPerProblem = 60;
// Presses on one window before the next window is clicked.
constexpr int kPressesPerWindow = 5;
constexpr int kStallMs = 2000;
// A key for another window while a program hangs is handled within this.
constexpr Milliseconds kAtOnce{1000};
constexpr Milliseconds kOften{2};
constexpr Milliseconds kBalloonWait{8000};
// Presses that may be lost by Wine over the soak; one more fails it.
constexpr int kLostAtMost = 5;

struct KeyPreset {
  const char* keys;
  int width;
  int height;
};
// Pressed in turns on each window, so that every press changes its size.
const KeyPreset kPresets[] = {{"ctrl+alt+1", 640, 480},
                              {"ctrl+alt+2", 500, 400}};

constexpr char kSettings[] =
    "[preset wide]\r\nsize = 640x480\r\nhotkey = Ctrl+Alt+1\r\n"
    "[preset narrow]\r\nsize = 500x400\r\nhotkey = Ctrl+Alt+2\r\n";

// What sizer-keys says, in the balloon's text.
constexpr char kQueuedText[] =
    "программа окна не отвечает; изменение размеров поставлено в очередь";
constexpr char kClosedText[] = "окно закрылось";
constexpr char kNoWindowText[] =
    "нет окна, которому задать размер: на переднем плане рабочий стол или "
    "панель задач";

// Apart from each other, each wide enough for both presets; clicked a
// little inside the top left corner, which the presets keep.
const Rect kSteadyPlace{0, 30, 400, 330};
const Rect kHangingPlace{640, 30, 1040, 330};
const Rect kReopeningPlace{320, 520, 720, 820};
constexpr char kReopeningTitle[] = "Закрывается и открывается";
// Of none of them, nor of the balloons above the notification area.
struct ScreenPoint {
  int x, y;
};
constexpr ScreenPoint kBareDesktop{1100, 700};
constexpr char kDesktopClass[] = "#32769";

// A window of another program that the soak presses keys for.
struct SoakWindow {
  TargetProgram& program;
  Rect place;
  std::string title;
  Hwnd window = 0;
  int presses = 0;  // the next preset is the one after the last

  void Open() {
    window =
        program.Open(title, WindowOptions::At(place.left, place.top,
                                              place.Width(), place.Height()));
    presses = 0;
  }
  const KeyPreset& Next() const { return kPresets[presses % 2]; }
};

enum class Problem { kHang, kClose, kNoWindow };

struct SoakCounts {
  int presses = 0;
  int sized = 0;
  int hangs = 0;
  int closes = 0;
  int noWindow = 0;
  int balloons = 0;
  int lost = 0;  // presses that reached no program and were pressed again
  Milliseconds slowestAtOnce{0};
};

std::ostream& operator<<(std::ostream& out, const SoakCounts& c) {
  return out << c.presses << " presses: " << c.sized
             << " windows sized at once, " << c.hangs
             << " for a program that hung in the resize (sized once it "
                "answered), "
             << c.closes << " for a window that closed as it was sized, "
             << c.noWindow << " with the desktop in front; " << c.balloons
             << " notices read from the balloons; the slowest key for "
                "another window while a program hung "
             << c.slowestAtOnce.count() << " ms; " << c.lost
             << " presses that reached no program, pressed again";
}

std::string Describe(const ProcessResources& r) {
  return "windows " + std::to_string(r.windows) + ", GDI objects " +
         (r.gdiObjects < 0 ? std::string("unavailable")
                           : std::to_string(r.gdiObjects)) +
         ", private bytes " + std::to_string(r.privateBytes);
}

// sizer-keys with its settings file, the three windows and the programs
// that hold them: the hanging one in a program of its own, so that its
// stalls hold up no other window.
class KeysSoak {
 public:
  explicit KeysSoak(Arch arch)
      : steadyProgram_(arch),
        hangingProgram_(arch),
        reopeningProgram_(arch),
        steady_{steadyProgram_, kSteadyPlace, "Ровное"},
        hanging_{hangingProgram_, kHangingPlace, "Зависает"},
        reopening_{reopeningProgram_, kReopeningPlace, kReopeningTitle} {
    char folder[] = "/tmp/bench-keys-soak-XXXXXX";
    if (!mkdtemp(folder)) throw BenchError("no temporary folder");
    folder_ = folder;
    std::ofstream(folder_ + "/sizer.ini", std::ios::binary) << kSettings;
    keys_ = ChildProcess({"wine", KeysExecutable(arch), "--config",
                          "Z:" + folder_ + "/sizer.ini"},
                         ProcessOptions{WineEnvironment(Bench().wine), false,
                                        Bench().LogFile("sizer-keys.log")});
    Hwnd resident = 0;
    if (!WaitUntil(
            [&] {
              return (resident =
                          Ask().Find("SizerKeysResident", "sizer-keys")) != 0;
            },
            kLongWait))
      throw BenchError("sizer-keys did not start");
    keysProcess_ = Ask().Info(resident).processId;
    steady_.Open();
    hanging_.Open();
    reopening_.Open();
  }
  ~KeysSoak() {
    keys_.Kill();
    std::remove((folder_ + "/sizer.ini").c_str());
    rmdir(folder_.c_str());
  }

  // The one that answers every question about any window.
  TargetProgram& Ask() { return steadyProgram_; }
  SoakWindow& Steady() { return steady_; }
  SoakWindow& Hanging() { return hanging_; }
  SoakWindow& Reopening() { return reopening_; }
  unsigned KeysProcess() const { return keysProcess_; }
  bool KeysRunning() { return keys_.Running(); }

 private:
  TargetProgram steadyProgram_, hangingProgram_, reopeningProgram_;
  SoakWindow steady_, hanging_, reopening_;
  std::string folder_;
  ChildProcess keys_;
  unsigned keysProcess_ = 0;
};

// Presses keys as a person does, each checked to be answered before the
// next.
class KeysSoakDriver {
 public:
  explicit KeysSoakDriver(KeysSoak& soak) : soak_(soak) {}

  ::testing::AssertionResult Step() {
    const int i = counts_.presses;
    if (i % kPressesPerProblem == kPressesPerProblem - 1) {
      ::testing::AssertionResult shown = CheckLastProblem();
      if (!shown) return shown;
      switch (problems_++ % 3) {
        case 0:
          return Hang();
        case 1:
          return CloseAsSized();
        default:
          return NoWindow();
      }
    }
    if (hangPending_ && Sized(soak_.Hanging(), pendingSize_)) {
      hangPending_ = false;
    }
    // In turns, the hanging window only while it answers.
    SoakWindow* const order[] = {&soak_.Steady(), &soak_.Reopening(),
                                 &soak_.Hanging()};
    SoakWindow* target = order[(i / kPressesPerWindow) % 3];
    if (target == &soak_.Hanging() && hangPending_) target = &soak_.Steady();
    return PressFor(*target);
  }

  // The last problem's notice shown and, for the program that hung, its
  // queued resize made.
  ::testing::AssertionResult CheckLastProblem() {
    if (!expectedBalloon_.empty()) {
      std::string shown;
      if (!WaitUntil(
              [&] { return (shown = BalloonText()) == expectedBalloon_; },
              kBalloonWait, Milliseconds(50)))
        return ::testing::AssertionFailure()
               << "the balloon says «" << shown << "», not «"
               << expectedBalloon_ << "»";
      ++counts_.balloons;
      expectedBalloon_.clear();
    }
    if (hangPending_) {
      if (!WaitUntil([&] { return Sized(soak_.Hanging(), pendingSize_); },
                     kLongWait, kOften))
        return ::testing::AssertionFailure()
               << "the hung program's queued resize never came";
      hangPending_ = false;
    }
    return ::testing::AssertionSuccess();
  }

  ProcessResources Resources() {
    return soak_.Ask().Resources(soak_.KeysProcess());
  }

  const SoakCounts& Counts() const { return counts_; }

 private:
  ::testing::AssertionResult Focus(SoakWindow& target) {
    if (focused_ == target.window) return ::testing::AssertionSuccess();
    ClickAtOnce(target.place.left + 60, target.place.top + 60);
    if (!WaitUntil([&] { return soak_.Ask().Foreground() == target.window; },
                   kShortWait, kOften))
      return ::testing::AssertionFailure()
             << "«" << target.title << "» did not come to the front";
    focused_ = target.window;
    return ::testing::AssertionSuccess();
  }

  bool Sized(SoakWindow& target, const KeyPreset& preset) {
    const Rect bounds = soak_.Ask().Info(target.window).bounds;
    return bounds.Width() == preset.width && bounds.Height() == preset.height;
  }

  // The window's next preset, the keys held until the window has that size
  // and sizer-keys' notification of it has come: so each key finds
  // sizer-keys done with the last, as a person's pace would (a key that
  // comes while it still awaits the last window's answer cuts that wait
  // short, and that window's resize is then reported as queued).
  ::testing::AssertionResult PressAndAwait(SoakWindow& target,
                                           Milliseconds limit) {
    const KeyPreset& preset = target.Next();
    ++target.presses;
    ++counts_.presses;
    target.program.TakeEvents(target.window);
    bool notified = false;
    bool anything = false;
    const auto press = [&] {
      PressKeysDown(preset.keys);
      const bool done = WaitUntil(
          [&] {
            for (const std::string& event :
                 target.program.TakeEvents(target.window)) {
              anything = true;
              notified = notified || event.starts_with("size:");
            }
            return notified && Sized(target, preset);
          },
          limit, kOften);
      ReleaseKeys(preset.keys);
      return done;
    };
    bool sized = press();
    // On a loaded machine Wine now and then loses a key before any program
    // sees it (the rules' storm meets it too): a press that nothing at all
    // came of is pressed once more, and counted.
    if (!sized && !anything && counts_.lost < kLostAtMost) {
      ++counts_.lost;
      sized = press();
    }
    if (!sized)
      return ::testing::AssertionFailure()
             << "press " << counts_.presses << ": «" << target.title
             << "» is not " << preset.width << "x" << preset.height;
    ++counts_.sized;
    return ::testing::AssertionSuccess();
  }

  ::testing::AssertionResult PressFor(SoakWindow& target) {
    ::testing::AssertionResult result = Focus(target);
    if (result) result = PressAndAwait(target, kShortWait);
    if (!result) return result;
    // Keys are handled in turn: this one's answer shows that the press
    // with only the desktop in front left every window as it was.
    for (const auto& [window, bounds] : untouched_)
      if (window != target.window && soak_.Ask().Info(window).bounds != bounds)
        return ::testing::AssertionFailure()
               << "a window was sized with the desktop in front";
    untouched_.clear();
    return result;
  }

  // Its program stalls in the resize, past the key's wait: the resize is
  // queued, the next key for another window is handled at once, and the
  // window takes its size once its program answers.
  ::testing::AssertionResult Hang() {
    SoakWindow& hanging = soak_.Hanging();
    ::testing::AssertionResult result = Focus(hanging);
    if (!result) return result;
    hanging.program.TakeEvents(hanging.window);
    hanging.program.StallWhenReached(hanging.window, kStallMs);
    pendingSize_ = hanging.Next();
    ++hanging.presses;
    ++counts_.presses;
    PressKeysDown(pendingSize_.keys);
    ReleaseKeys(pendingSize_.keys);
    if (!WaitUntil([&] {
          for (const std::string& event :
               hanging.program.TakeEvents(hanging.window))
            if (event.starts_with("stalled:")) return true;
          return false;
        }))
      return ::testing::AssertionFailure() << "the program never stalled";
    hangPending_ = true;
    ++counts_.hangs;
    expectedBalloon_ = kQueuedText;
    result = Focus(soak_.Steady());
    if (!result) return result;
    const auto pressed = Clock::now();
    result = PressAndAwait(soak_.Steady(), kAtOnce);
    counts_.slowestAtOnce = std::max(
        counts_.slowestAtOnce,
        std::chrono::duration_cast<Milliseconds>(Clock::now() - pressed));
    return result;
  }

  // Sized, then closed by its program as it is asked whether it answers:
  // the notice says it closed; then the program opens it again.
  ::testing::AssertionResult CloseAsSized() {
    SoakWindow& reopening = soak_.Reopening();
    ::testing::AssertionResult result = Focus(reopening);
    if (!result) return result;
    reopening.program.CloseWhenAsked(reopening.window);
    ++counts_.presses;
    PressKeysDown(reopening.Next().keys);
    ReleaseKeys(reopening.Next().keys);
    if (!WaitUntil([&] { return !soak_.Ask().Exists(reopening.window); },
                   kShortWait, kOften))
      return ::testing::AssertionFailure() << "the window did not close";
    ++counts_.closes;
    expectedBalloon_ = kClosedText;
    reopening.Open();
    focused_ = 0;
    return ::testing::AssertionSuccess();
  }

  // The bare desktop clicked, so that it is in front: nothing is sized, and
  // the notice says there is no window to size.
  ::testing::AssertionResult NoWindow() {
    ClickAtOnce(kBareDesktop.x, kBareDesktop.y);
    Hwnd front = 0;
    if (!WaitUntil(
            [&] {
              front = soak_.Ask().Foreground();
              return front != 0 &&
                     soak_.Ask().Info(front).className == kDesktopClass;
            },
            kShortWait, kOften))
      return ::testing::AssertionFailure() << "the desktop is not in front";
    focused_ = front;
    for (SoakWindow* window :
         {&soak_.Steady(), &soak_.Hanging(), &soak_.Reopening()})
      untouched_.emplace_back(window->window,
                              soak_.Ask().Info(window->window).bounds);
    ++counts_.presses;
    ++counts_.noWindow;
    PressKeysDown(kPresets[0].keys);
    ReleaseKeys(kPresets[0].keys);
    expectedBalloon_ = kNoWindowText;
    return ::testing::AssertionSuccess();
  }

  // The text of the notification area's balloon that shows, if any.
  std::string BalloonText() {
    for (const Hwnd window : soak_.Ask().TopLevelWindows()) {
      const WindowInfo info = soak_.Ask().Info(window);
      if (info.className == "tooltips_class32" && info.visible) {
        const std::string text = soak_.Ask().Text(window);
        if (!text.empty()) return text;
      }
    }
    return {};
  }

  KeysSoak& soak_;
  SoakCounts counts_;
  Hwnd focused_ = 0;
  int problems_ = 0;
  bool hangPending_ = false;
  KeyPreset pendingSize_{};
  std::string expectedBalloon_;
  std::vector<std::pair<Hwnd, Rect>> untouched_;
};

class KeysSoakTest : public ::testing::TestWithParam<Arch> {};

TEST_P(KeysSoakTest, EveryPressOfAThousandIsAnsweredAndResourcesStayFlat) {
  KeysSoak soak(GetParam());
  KeysSoakDriver driver(soak);
  const auto started = Clock::now();
  while (driver.Counts().presses < kWarmUpPresses) ASSERT_TRUE(driver.Step());
  ASSERT_TRUE(driver.CheckLastProblem());
  const ProcessResources atStart = driver.Resources();
  while (driver.Counts().presses < kPresses) ASSERT_TRUE(driver.Step());
  ASSERT_TRUE(driver.CheckLastProblem());
  const ProcessResources atEnd = driver.Resources();
  const auto elapsed = Clock::now() - started;
  EXPECT_TRUE(soak.KeysRunning());

  std::cout << ArchName(GetParam()) << " sizer-keys soak, "
            << std::chrono::duration_cast<Milliseconds>(elapsed).count()
            << " ms: " << driver.Counts() << "\n  after " << kWarmUpPresses
            << " presses: " << Describe(atStart)
            << "\n  at the end: " << Describe(atEnd) << std::endl;
  RecordProperty("start", Describe(atStart));
  RecordProperty("end", Describe(atEnd));

  ExpectStayedFlat(atStart, atEnd);
}

INSTANTIATE_TEST_SUITE_P(Builds, KeysSoakTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
