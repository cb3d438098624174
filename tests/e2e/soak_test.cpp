// A long run of what a person and other programs do with the utility while
// a thousand windows of another program are open: refreshes of the list,
// choices in it, ticks that see windows resize themselves, crosshair picks
// and applies, over and over for a bounded time. What the utility holds of
// the window system and of memory must be as much at the end as after the
// warm-up; and the reading of it is first shown to move when a process
// does take more.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/x_input.h"
#include "resources_flat.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::seconds;

constexpr int kBulkWindows = 1000;
// Each build's mix runs this long; the resources are first read once the
// warm-up part of it is over, when every kind of operation has run a few
// times and made whatever the utility makes once.
constexpr Seconds kWarmUp{15};
constexpr Seconds kSoak{110};
constexpr Milliseconds kTimerPeriod{500};
constexpr Milliseconds kTickWait{2000};
constexpr int kRefreshesPerRound = 3;
// A drag's pointer moves again this many times at most, when a move
// chooses nothing within the wait.
constexpr int kMovesAgain = 3;
constexpr Milliseconds kMoveWait{2000};
// Entries that the utility's drop-down shows at once from the top.
constexpr int kDropDownRows = 8;

// The windows that the soak chooses, resizes and picks, left and right of
// the utility's main window and away from the bulk of the others, each
// with a point well inside it for the pointer.
struct PickPlace {
  const char* title;
  Rect bounds;
};
const PickPlace kPickPlaces[] = {
    {"pick target 1", Rect{10, 30, 310, 200}},
    {"pick target 2", Rect{980, 30, 1260, 200}},
    {"pick target 3", Rect{10, 680, 310, 860}},
    {"pick target 4", Rect{980, 680, 1260, 860}},
};
constexpr int kPickCount = 4;

// The presets whose sizes fit the screen, which the other program's window
// takes unclipped.
constexpr int kFittingPresets = 8;
const TextSize kPresetSizes[kFittingPresets] = {
    {640, 480},  {800, 600},  {1024, 768}, {1152, 864},
    {1280, 720}, {1280, 800}, {1280, 960}, {1280, 1024}};

std::string Figure(long long value) {
  return value < 0 ? "unavailable" : std::to_string(value);
}

std::string Describe(const ProcessResources& r) {
  return "windows " + std::to_string(r.windows) + ", GDI objects " +
         Figure(r.gdiObjects) + ", private bytes " +
         std::to_string(r.privateBytes) + ", GetGuiResources GDI/USER " +
         std::to_string(r.guiResourcesGdi) + "/" +
         std::to_string(r.guiResourcesUser);
}

struct SoakCounts {
  int rounds = 0;
  int refreshes = 0;
  int choices = 0;
  int applies = 0;
  int picks = 0;
  int movesAgain = 0;
  int selfResizes = 0;
  int changedTicks = 0;
  long long timerTicks = 0;
};

std::ostream& operator<<(std::ostream& out, const SoakCounts& c) {
  return out << c.rounds << " rounds: " << c.refreshes << " refreshes, "
             << c.choices << " choices in the list, " << c.applies
             << " applies, " << c.picks
             << " crosshair picks (the pointer moved again " << c.movesAgain
             << " times), " << c.selfResizes << " windows resizing themselves, "
             << c.changedTicks << " ticks seen to change the label, "
             << c.timerTicks << " timer ticks in all";
}

// The other program's thousand windows and the four that the soak works
// with, opened before the utility starts and lists them all.
class SoakScene {
 public:
  explicit SoakScene(Arch arch) : session_(arch) {
    TargetProgram& target = session_.Target();
    for (int i = 0; i < kBulkWindows; ++i) {
      WindowOptions options =
          WindowOptions::At(360 + (i % 50) * 4, 650 + (i / 50) * 4, 200, 120);
      options.activate = false;
      target.Open("window " + std::to_string(10000 + i), options);
    }
    // Sorted before the pick targets, so that a refresh, which chooses the
    // first entry, moves the selection off them.
    WindowOptions first = WindowOptions::At(600, 900, 200, 100);
    first.activate = false;
    target.Open("other target", first);
    for (const PickPlace& place : kPickPlaces) {
      WindowOptions options =
          WindowOptions::At(place.bounds.left, place.bounds.top,
                            place.bounds.Width(), place.bounds.Height());
      options.activate = false;
      picks_.push_back(target.Open(place.title, options));
    }
    sizer_ = &session_.StartSizer();
    list_ = sizer_->Control(control::kWindow);
    label_ = sizer_->Control(control::kLInfo);
    processId_ = target.Info(sizer_->MainWindow()).processId;
    const ComboState entries = target.Combo(list_);
    listed_ = static_cast<int>(entries.entries.size());
    for (const PickPlace& place : kPickPlaces) {
      const auto found = std::find(entries.entries.begin(),
                                   entries.entries.end(), place.title);
      pickIndex_.push_back(static_cast<int>(found - entries.entries.begin()));
    }
  }

  TargetProgram& Target() { return session_.Target(); }
  SizerProgram& Sizer() { return *sizer_; }
  unsigned ProcessId() const { return processId_; }
  int Listed() const { return listed_; }
  int PickIndex(int pick) const { return pickIndex_[pick]; }
  Hwnd Pick(int pick) const { return picks_[pick]; }
  Hwnd List() const { return list_; }
  Hwnd Label() const { return label_; }

 private:
  SizerSession session_;
  std::vector<Hwnd> picks_;
  SizerProgram* sizer_ = nullptr;
  Hwnd list_ = 0, label_ = 0;
  unsigned processId_ = 0;
  int listed_ = 0;
  std::vector<int> pickIndex_;
};

// The operations of the mix, each as a person does it, each checked to have
// been handled before the next. The places to click are read once: the
// main window does not move.
class SoakDriver {
 public:
  explicit SoakDriver(SoakScene& scene) : scene_(scene) {
    SizerProgram& sizer = scene.Sizer();
    list_ =
        Point{sizer.CenterX(control::kWindow), sizer.CenterY(control::kWindow)};
    refresh_ = Point{sizer.CenterX(control::kButton1),
                     sizer.CenterY(control::kButton1)};
    apply_ = Point{sizer.CenterX(control::kButton2),
                   sizer.CenterY(control::kButton2)};
    crosshair_ =
        Point{sizer.CenterX(control::kImage1), sizer.CenterY(control::kImage1)};
    image_ = sizer.Control(control::kImage1);
    for (int i = 0; i < kFittingPresets; ++i) {
      presets_.push_back(Point{sizer.CenterX(control::kFirstPreset + i),
                               sizer.CenterY(control::kFirstPreset + i)});
    }
  }

  // Drops the list down and clicks the entry's row.
  ::testing::AssertionResult Choose(int pick) {
    const int index = scene_.PickIndex(pick);
    Click(list_.x, list_.y);
    ComboSelection now;
    if (!WaitUntil([&] {
          now = Selection();
          return now.dropped;
        })) {
      return ::testing::AssertionFailure() << "the list did not drop down";
    }
    if (rows_.Width() == 0) rows_ = DropDownRows();
    const int row = index - now.top;
    if (row < 0 || (row + 1) * now.rowHeight > rows_.Height()) {
      return ::testing::AssertionFailure()
             << "entry " << index << " not shown from " << now.top;
    }
    Click(rows_.CenterX(), rows_.top + row * now.rowHeight + now.rowHeight / 2);
    if (!WaitUntil([&] {
          now = Selection();
          return !now.dropped && now.selected == index;
        })) {
      return ::testing::AssertionFailure()
             << "chose " << now.selected << " for " << index;
    }
    ++counts_.choices;
    return ::testing::AssertionSuccess();
  }

  // A preset, then the apply button: the chosen window takes the size.
  ::testing::AssertionResult Apply(int pick, int preset) {
    const TextSize size = kPresetSizes[preset];
    Click(presets_[preset].x, presets_[preset].y);
    if (!FieldsBecome(scene_.Target(), scene_.Sizer(),
                      std::to_string(size.width),
                      std::to_string(size.height))) {
      return ::testing::AssertionFailure() << "preset " << preset;
    }
    Click(apply_.x, apply_.y);
    Rect bounds;
    if (!WaitUntil([&] {
          bounds = scene_.Target().Info(scene_.Pick(pick)).bounds;
          return bounds.Width() == size.width && bounds.Height() == size.height;
        })) {
      return ::testing::AssertionFailure() << "applied " << size.width << "x"
                                           << size.height << ", got " << bounds;
    }
    ++counts_.applies;
    return ::testing::AssertionSuccess();
  }

  // The other program sizes its window itself, where it stands.
  void ResizeItself(int pick, int round) {
    const Rect place = kPickPlaces[pick].bounds;
    scene_.Target().Resize(scene_.Pick(pick), place.Width() - round % 40,
                           place.Height() - round % 30);
    ++counts_.selfResizes;
  }

  // A tick shows the chosen window's size as it is now.
  ::testing::AssertionResult LabelFollows(int pick) {
    const Rect bounds = scene_.Target().Info(scene_.Pick(pick)).bounds;
    const std::string expected = SizeText(bounds.Width(), bounds.Height());
    std::string shown;
    if (!WaitUntil(
            [&] {
              shown = scene_.Target().Text(scene_.Label());
              return shown == expected;
            },
            kTickWait)) {
      return ::testing::AssertionFailure()
             << "label " << shown << ", window " << expected;
    }
    ++counts_.changedTicks;
    return ::testing::AssertionSuccess();
  }

  // Pressed on the crosshair, dragged onto the window, let go there.
  ::testing::AssertionResult PickWithCrosshair(int pick) {
    const Rect place = kPickPlaces[pick].bounds;
    const int index = scene_.PickIndex(pick);
    PressLeftButton(crosshair_.x, crosshair_.y);
    // Onto the window once the press has started the drag, which hides the
    // crosshair while the panel holds the mouse.
    if (!WaitUntil([&] { return !scene_.Target().Info(image_).visible; })) {
      ReleaseLeftButton();
      return ::testing::AssertionFailure()
             << "the press on the crosshair did not start a drag";
    }
    // Under load a drag's one move has, once in thousands, chosen nothing.
    // A hand moves on over the window: so does the pointer, a pixel at a
    // time, counted and printed.
    ComboSelection now;
    bool chosen = false;
    for (int move = 0; !chosen && move <= kMovesAgain; ++move) {
      if (move > 0) ++counts_.movesAgain;
      MovePointer(place.left + 60 + move, place.top + 60);
      chosen = WaitUntil(
          [&] {
            now = Selection();
            return now.selected == index;
          },
          kMoveWait);
    }
    const bool dragging = !scene_.Target().Info(image_).visible;
    const Hwnd foreground = scene_.Target().Foreground();
    ReleaseLeftButton();
    if (!chosen) {
      return ::testing::AssertionFailure()
             << "the drag did not choose " << index << ": chose "
             << now.selected << ", the drag "
             << (dragging ? "still on" : "ended") << ", the utility "
             << (foreground == scene_.Sizer().MainWindow() ? "" : "not ")
             << "in front";
    }
    if (!WaitUntil([&] { return scene_.Target().Info(image_).visible; })) {
      return ::testing::AssertionFailure() << "the crosshair did not come back";
    }
    ++counts_.picks;
    return ::testing::AssertionSuccess();
  }

  // Clicks on the refresh button one after another; the list is rebuilt
  // whole each time, and the first entry chosen.
  ::testing::AssertionResult Refresh() {
    for (int i = 0; i < kRefreshesPerRound; ++i) Click(refresh_.x, refresh_.y);
    ComboSelection now;
    if (!WaitUntil([&] {
          now = Selection();
          return now.selected == 0 && now.count == scene_.Listed();
        })) {
      return ::testing::AssertionFailure()
             << "after the refreshes: " << now.selected << " of " << now.count;
    }
    counts_.refreshes += kRefreshesPerRound;
    return ::testing::AssertionSuccess();
  }

  // One round of the mix: refreshes, a choice in the list and an apply to
  // one of the four windows, then crosshair picks of all four in turn,
  // ending on that one, which then resizes itself: a tick shows its size.
  ::testing::AssertionResult Round() {
    const int round = counts_.rounds;
    const int chosen = round % kPickCount;
    ::testing::AssertionResult result = Refresh();
    if (result) result = Choose(chosen);
    if (result) result = Apply(chosen, round % kFittingPresets);
    // Back to about its own size, clear of the other windows.
    if (result) ResizeItself(chosen, round);
    for (int i = 1; result && i <= kPickCount; ++i) {
      result = PickWithCrosshair((chosen + i) % kPickCount);
    }
    if (result) {
      ResizeItself(chosen, round + 7);
      result = LabelFollows(chosen);
    }
    ++counts_.rounds;
    return result;
  }

  ProcessResources Resources() {
    // Nothing dropped down or dragged, the pointer away from the utility.
    MovePointer(0, 0);
    return scene_.Target().Resources(scene_.ProcessId());
  }

  SoakCounts& Counts() { return counts_; }

 private:
  struct Point {
    int x, y;
  };

  ComboSelection Selection() {
    return scene_.Target().Selection(scene_.List());
  }

  // The dropped-down list's rows on the screen: the utility's top-level
  // window of the list class while it shows.
  Rect DropDownRows() {
    for (const Hwnd window : scene_.Target().TopLevelWindows()) {
      const WindowInfo info = scene_.Target().Info(window);
      if (info.className == "ComboLBox" && info.visible &&
          info.processId == scene_.ProcessId()) {
        return info.client;
      }
    }
    return Rect{};
  }

  SoakScene& scene_;
  Point list_{}, refresh_{}, apply_{}, crosshair_{};
  Hwnd image_ = 0;
  std::vector<Point> presets_;
  Rect rows_;
  SoakCounts counts_;
};

class SoakTest : public ::testing::TestWithParam<Arch> {};

TEST_P(SoakTest, ResourcesStayFlatOverAThousandOperations) {
  SoakScene scene(GetParam());
  for (int pick = 0; pick < kPickCount; ++pick) {
    ASSERT_GT(scene.PickIndex(pick), 0) << kPickPlaces[pick].title;
    ASSERT_LT(scene.PickIndex(pick), kDropDownRows) << kPickPlaces[pick].title;
  }
  ASSERT_GE(scene.Listed(), kBulkWindows + kPickCount);
  SoakDriver driver(scene);

  const auto started = Clock::now();
  while (Clock::now() - started < kWarmUp) ASSERT_TRUE(driver.Round());
  const ProcessResources atStart = driver.Resources();
  const SoakCounts warmUp = driver.Counts();
  while (Clock::now() - started < kSoak) ASSERT_TRUE(driver.Round());
  const ProcessResources atEnd = driver.Resources();
  const auto elapsed = Clock::now() - started;
  driver.Counts().timerTicks = elapsed / kTimerPeriod;

  std::cout << ArchName(GetParam()) << " soak, " << scene.Listed()
            << " windows listed, "
            << std::chrono::duration_cast<Seconds>(elapsed).count()
            << " s: " << driver.Counts() << "\n  after the warm-up ("
            << warmUp.rounds << " rounds, "
            << std::chrono::duration_cast<Seconds>(kWarmUp).count()
            << " s): " << Describe(atStart)
            << "\n  at the end: " << Describe(atEnd) << std::endl;
  std::ostringstream counts;
  counts << driver.Counts();
  RecordProperty("counts", counts.str());
  RecordProperty("start", Describe(atStart));
  RecordProperty("end", Describe(atEnd));

  ExpectStayedFlat(atStart, atEnd);
}

INSTANTIATE_TEST_SUITE_P(Arch, SoakTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

// The reading itself, against the helper's own process: it must move by
// what the helper takes, so that a reading that always said the same could
// not pass the soak unnoticed.
class ResourceReadingTest : public ::testing::TestWithParam<Arch> {};

TEST_P(ResourceReadingTest, MovesWithWhatAProcessHolds) {
  constexpr int kMore = 10;
  constexpr int kMemoryKilobytes = 4096;
  TargetProgram target(GetParam());
  const unsigned self = target.ProcessId();
  // The first window of a thread also brings the thread's input method
  // window, and the first painting GDI objects that stay: both made before
  // the count starts.
  target.Open("counted first");
  const ProcessResources before = target.Resources(self);
  std::vector<Hwnd> windows;
  for (int i = 0; i < kMore; ++i) {
    windows.push_back(target.Open("counted " + std::to_string(i)));
  }
  const ProcessResources withWindows = target.Resources(self);
  target.HoldFonts(kMore);
  const ProcessResources withFonts = target.Resources(self);
  target.HoldMemory(kMemoryKilobytes);
  const ProcessResources withMemory = target.Resources(self);
  for (const Hwnd window : windows) target.Close(window);
  target.HoldFonts(0);
  target.HoldMemory(0);
  const ProcessResources after = target.Resources(self);
  std::cout << ArchName(GetParam()) << " helper: " << Describe(before)
            << "\n  with " << kMore
            << " windows more: " << Describe(withWindows) << "\n  and " << kMore
            << " fonts: " << Describe(withFonts) << "\n  and "
            << kMemoryKilobytes << " KB: " << Describe(withMemory)
            << "\n  all let go: " << Describe(after) << std::endl;

  EXPECT_EQ(withWindows.windows, before.windows + kMore);
  EXPECT_EQ(after.windows, before.windows);
  // Read in every process of the bench's prefix, as the soak needs it.
  ASSERT_GE(before.gdiObjects, 0);
  EXPECT_EQ(withFonts.gdiObjects, withWindows.gdiObjects + kMore);
  EXPECT_EQ(withMemory.gdiObjects - after.gdiObjects, kMore);
  EXPECT_GE(withMemory.privateBytes - withFonts.privateBytes,
            kMemoryKilobytes * 1024LL);
  EXPECT_LT(after.privateBytes - before.privateBytes,
            kMemoryKilobytes * 1024LL);
}

INSTANTIATE_TEST_SUITE_P(Arch, ResourceReadingTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
