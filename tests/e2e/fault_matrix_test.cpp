// The utility facing another program that misbehaves or changes under it:
// it stops answering for a while or for good, closes, dies, hides or is
// minimised between the refresh, the choice in the list, a tick, a pick
// with the crosshair and the apply button, or is maximised all along. Whatever
// the other program does, the main window goes on answering a person's
// clicks, shows no error box, lives on, and acts on the window only as it
// should.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "bench/list_choice.h"
#include "bench/x_input.h"
#include "size_notifications.h"
#include "sizer_session.h"
#include "sizing_steps.h"
#include "test_names.h"

namespace bench {
namespace {

constexpr char kOtherTitle[] = "fault target";
const Rect kOtherPlace{10, 400, 310, 600};
// How soon the main window must handle a click, however the other program
// behaves.
constexpr Milliseconds kAnswerLimit{1500};
constexpr int kHangMilliseconds = 2000;
// Longer than everything from the fault to the end of the watch below, so
// that meanwhile it is hung for good; finite, so that what the press left
// queued shows once it answers again.
constexpr Milliseconds kHangForGood{25000};
// How long a window that cannot be resized is watched for a change.
constexpr Milliseconds kUnchangedFor{1500};
constexpr unsigned kMinimisedStyle = 0x20000000;  // WS_MINIMIZE
constexpr unsigned kMaximisedStyle = 0x01000000;  // WS_MAXIMIZE

enum class Fault {
  kNone,
  kHang,
  kHangForGood,
  kClose,
  kKill,
  kHide,
  kMinimize,
  kMaximize
};

// What the apply button does to the window in that state.
enum class Outcome {
  kSized,
  kSizedOnceItAnswers,
  kUnchangedWhileHung,
  kLeftAlone,
  kStaysMinimised
};

struct FaultCase {
  const char* name;
  Fault fault;
  Outcome outcome;
  // Whether a refresh after the fault still lists the window.
  bool listedAfter;
  // The size notifications that the press gives the window: only the
  // utility sends any, each of the client area that the window has.
  int notifications;
};

void PrintTo(const FaultCase& row, std::ostream* out) { *out << row.name; }

const FaultCase kFaultCases[] = {
    {"Answers", Fault::kNone, Outcome::kSized, true, 1},
    {"HungFor2s", Fault::kHang, Outcome::kSizedOnceItAnswers, true, 1},
    {"HungForGood", Fault::kHangForGood, Outcome::kUnchangedWhileHung, true, 1},
    {"Closed", Fault::kClose, Outcome::kLeftAlone, false, 0},
    {"ProcessKilled", Fault::kKill, Outcome::kLeftAlone, false, 0},
    {"Hidden", Fault::kHide, Outcome::kLeftAlone, false, 0},
    {"Minimised", Fault::kMinimize, Outcome::kStaysMinimised, true, 1},
    // Sized where it is, as any window; it keeps its maximised state.
    {"Maximised", Fault::kMaximize, Outcome::kSized, true, 1},
};

// The window of another program, in a helper process of its own so that it
// can hang or die while the observer goes on answering; the utility has
// refreshed its list and the window is chosen in it.
class FaultScene {
 public:
  FaultScene(Arch arch, Fault fault)
      : session_(arch),
        other_(std::in_place, arch),
        window_(other_->Open(
            kOtherTitle,
            WindowOptions::At(kOtherPlace.left, kOtherPlace.top,
                              kOtherPlace.Width(), kOtherPlace.Height()))),
        sizer_(StartSizerAfter(fault)) {}

  TargetProgram& Observer() { return session_.Target(); }
  TargetProgram& Other() { return *other_; }
  SizerProgram& Sizer() { return sizer_; }
  Hwnd Window() const { return window_; }
  // When a hang for good ends.
  std::chrono::steady_clock::time_point HangEnds() const { return hangEnds_; }

  void Inflict(Fault fault) {
    switch (fault) {
      case Fault::kNone:
      case Fault::kHang:  // at the press itself, see the test
        break;
      case Fault::kHangForGood:
        hangEnds_ = std::chrono::steady_clock::now() + kHangForGood;
        other_->Hang(static_cast<int>(kHangForGood.count()));
        break;
      case Fault::kClose:
        other_->Close(window_);
        break;
      case Fault::kKill:
        other_->Terminate();
        other_.reset();
        break;
      case Fault::kHide:
        other_->ShowAs(window_, "hide");
        break;
      case Fault::kMinimize:
        other_->ShowAs(window_, "minimize");
        break;
      case Fault::kMaximize:  // before the utility started, see there
        break;
    }
  }

  // A maximised window covers the screen: it takes that state before the
  // utility starts, which then shows in front of it as a program does
  // that a person starts.
  SizerProgram& StartSizerAfter(Fault fault) {
    if (fault == Fault::kMaximize) {
      other_->ShowAs(window_, "maximize");
      WaitUntil([&] { return Observer().Foreground() == window_; });
    }
    return session_.StartSizer();
  }

  // Whether the window can be seen, and so picked, at its first place
  // (which a maximised window covers too, out of the utility's way).
  bool Seen() {
    if (!Observer().Exists(window_)) return false;
    const WindowInfo info = Observer().Info(window_);
    return info.visible && (info.style & kMinimisedStyle) == 0;
  }

 private:
  SizerSession session_;
  std::optional<TargetProgram> other_;
  Hwnd window_;
  SizerProgram& sizer_;
  std::chrono::steady_clock::time_point hangEnds_;
};

// A real click on a preset shows in the size fields within the limit: only
// input proves that the main window answers, since a message sent to it is
// handled even while it waits on another program.
bool AnswersClick(FaultScene& scene, int preset, const std::string& width,
                  const std::string& height) {
  SizerProgram& sizer = scene.Sizer();
  ClickControl(sizer, preset);
  return WaitUntil(
      [&] {
        return ControlText(scene.Observer(), sizer, control::kScreenWidth) ==
                   width &&
               ControlText(scene.Observer(), sizer, control::kScreenHeight) ==
                   height;
      },
      kAnswerLimit);
}

// The utility's own top-level windows that a person sees, besides its main
// window and tooltips, and any dialog, shown or not: an error box.
std::vector<std::string> StrayWindows(FaultScene& scene) {
  TargetProgram& observer = scene.Observer();
  const Hwnd main = scene.Sizer().MainWindow();
  const unsigned processId = observer.Info(main).processId;
  std::vector<std::string> strays;
  for (const Hwnd window : observer.TopLevelWindows()) {
    const WindowInfo info = observer.Info(window);
    if (window == main || info.processId != processId) continue;
    if (info.className == "#32770" ||
        (info.visible && info.className != "tooltips_class32")) {
      strays.push_back(info.className + " \"" + observer.Title(window) + "\"");
    }
  }
  return strays;
}

std::string SelectedEntry(FaultScene& scene) {
  const ComboState list =
      scene.Observer().Combo(scene.Sizer().Control(control::kWindow));
  if (list.selected < 0 ||
      list.selected >= static_cast<int>(list.entries.size())) {
    return {};
  }
  return list.entries[list.selected];
}

// A drag of the crosshair from the utility onto the middle of `place`, let
// go there; true once the main window shows its picture again.
bool PickAt(FaultScene& scene, const Rect& place) {
  SizerProgram& sizer = scene.Sizer();
  PressLeftButton(sizer.CenterX(control::kImage1),
                  sizer.CenterY(control::kImage1));
  MovePointer(place.CenterX() - 5, place.CenterY());
  MovePointer(place.CenterX(), place.CenterY());
  // The picker reads the pointer on each move; let the last one be seen.
  WaitUntil([&] { return SelectedEntry(scene) == kOtherTitle; },
            Milliseconds{500});
  ReleaseLeftButton();
  return WaitUntil(
      [&] {
        return scene.Observer().Info(sizer.Control(control::kImage1)).visible;
      },
      kAnswerLimit);
}

bool Listed(FaultScene& scene) {
  const std::vector<std::string> entries =
      scene.Observer().Combo(scene.Sizer().Control(control::kWindow)).entries;
  return std::find(entries.begin(), entries.end(), kOtherTitle) !=
         entries.end();
}

class FaultMatrixTest
    : public ::testing::TestWithParam<std::tuple<Arch, FaultCase>> {};

TEST_P(FaultMatrixTest, MainWindowAnswersAndActsOnlyAsItShould) {
  const auto [arch, row] = GetParam();
  FaultScene scene(arch, row.fault);
  TargetProgram& observer = scene.Observer();
  SizerProgram& sizer = scene.Sizer();
  const auto labelShows = [&](const Rect& bounds) {
    return ControlText(observer, sizer, control::kLInfo) ==
           SizeText(bounds.Width(), bounds.Height());
  };
  // What a tick shows of the chosen window: its size while it is there, no
  // size once it has gone.
  const auto labelFollows = [&] {
    return WaitUntil([&] {
      return observer.Exists(scene.Window())
                 ? labelShows(observer.Info(scene.Window()).bounds)
                 : ControlText(observer, sizer, control::kLInfo).empty();
    });
  };
  ClickControl(sizer, control::kButton1);
  ChooseListEntry(sizer, observer, kOtherTitle);
  ASSERT_TRUE(WaitUntil(
      [&] { return labelShows(observer.Info(scene.Window()).bounds); }));

  scene.Inflict(row.fault);
  ASSERT_TRUE(AnswersClick(scene, kPreset800x600, "800", "600"))
      << "after the fault";
  // A tick reads the window in its new state.
  EXPECT_TRUE(labelFollows());

  // The crosshair at the window's place, its entry still in the list:
  // it chooses the window only where it can still be seen.
  const bool seen = scene.Seen();
  ASSERT_TRUE(PickAt(scene, kOtherPlace)) << "after the pick";
  if (seen) {
    EXPECT_EQ(SelectedEntry(scene), kOtherTitle);
  } else {
    EXPECT_NE(SelectedEntry(scene), kOtherTitle);
  }
  // Chosen again in the list, whatever the pick chose: the label follows it.
  ChooseListEntry(sizer, observer, kOtherTitle);
  ASSERT_TRUE(AnswersClick(scene, kPreset640x480, "640", "480"));
  EXPECT_TRUE(labelFollows());
  const Rect before = observer.Exists(scene.Window())
                          ? observer.Info(scene.Window()).bounds
                          : Rect{};

  if (observer.Exists(scene.Window())) scene.Other().TakeEvents(scene.Window());
  if (row.fault == Fault::kHang) scene.Other().Hang(kHangMilliseconds);
  ClickControl(sizer, control::kButton2);
  EXPECT_TRUE(AnswersClick(scene, kPreset800x600, "800", "600"))
      << "after apply";
  ClickControl(sizer, control::kButton1);
  EXPECT_TRUE(AnswersClick(scene, kPreset640x480, "640", "480"))
      << "after refresh";
  EXPECT_EQ(Listed(scene), row.listedAfter);

  switch (row.outcome) {
    case Outcome::kSized:
    case Outcome::kSizedOnceItAnswers: {
      Rect bounds;
      EXPECT_TRUE(WaitUntil(
          [&] {
            bounds = observer.Info(scene.Window()).bounds;
            return bounds.Width() == 640 && bounds.Height() == 480;
          },
          kLongWait))
          << bounds;
      EXPECT_EQ(bounds.left, before.left);
      EXPECT_EQ(bounds.top, before.top);
      if (row.fault == Fault::kMaximize) {
        EXPECT_NE(observer.Info(scene.Window()).style & kMaximisedStyle, 0u);
      }
      break;
    }
    case Outcome::kUnchangedWhileHung: {
      // The resize waits for the program to answer again, which it never
      // does here; meanwhile nothing moves.
      const auto changed = [&] {
        return observer.Info(scene.Window()).bounds != before;
      };
      EXPECT_FALSE(WaitUntil(changed, kUnchangedFor));
      EXPECT_TRUE(observer.Info(scene.Window()).visible);
      ASSERT_LT(std::chrono::steady_clock::now(), scene.HangEnds())
          << "the hang ended before the watch: lengthen it";
      // Queued, not given up on: made once it answers.
      Rect bounds;
      EXPECT_TRUE(WaitUntil(
          [&] {
            bounds = observer.Info(scene.Window()).bounds;
            return bounds.Width() == 640 && bounds.Height() == 480;
          },
          kHangForGood + kLongWait))
          << bounds;
      EXPECT_EQ(bounds.left, before.left);
      EXPECT_EQ(bounds.top, before.top);
      break;
    }
    case Outcome::kLeftAlone:
      if (observer.Exists(scene.Window())) {
        const WindowInfo info = observer.Info(scene.Window());
        EXPECT_EQ(info.bounds, before);
        EXPECT_FALSE(info.visible);
      }
      break;
    case Outcome::kStaysMinimised: {
      // Wine keeps the icon where and as it is; the size goes to the
      // restored placement, if anywhere.
      const WindowInfo info = observer.Info(scene.Window());
      EXPECT_EQ(info.bounds, before);
      EXPECT_NE(info.style & kMinimisedStyle, 0u);
      break;
    }
  }
  if (observer.Exists(scene.Window())) {
    // A queued resize is told of once made, after the answers above.
    std::vector<std::string> events =
        EventsUntil(scene.Other(), scene.Window(), [&](const auto& events) {
          return static_cast<int>(SizeNotifications(events).size()) >=
                 row.notifications;
        });
    // A second one would be in within a second.
    for (std::string& event : EventsUntil(
             scene.Other(), scene.Window(), [](const auto&) { return false; },
             Milliseconds(1000)))
      events.push_back(std::move(event));
    const std::vector<std::string> expected(
        row.notifications,
        ClientAreaNotification(observer.Info(scene.Window())));
    EXPECT_EQ(SizeNotifications(events), expected)
        << ::testing::PrintToString(events);
  }
  EXPECT_TRUE(sizer.Process().Running());
  EXPECT_EQ(StrayWindows(scene), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Arch, FaultMatrixTest,
    ::testing::Combine(::testing::Values(Arch::X86_64, Arch::I686),
                       ::testing::ValuesIn(kFaultCases)),
    [](const ::testing::TestParamInfo<std::tuple<Arch, FaultCase>>& info) {
      return ArchName(std::get<0>(info.param)) + "_" +
             std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace bench
