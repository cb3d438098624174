// The program's real window-system operations, run under Wine in the probe,
// against windows of another process whose truth is known: the helper
// target's, which it opened itself at known places with known owners.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/bench_environment.h"
#include "bench/target_program.h"
#include "bench/winsys_probe.h"
#include "bench/x_input.h"
#include "bench/x_screen.h"
#include "test_names.h"

namespace bench {
namespace {

// Calls window-system operations from one process, the probe, on windows of another, the target,
// and compares the answers with what the target knows of its own windows. Window handles pass
// freely between the two, as they are valid across the whole desktop. Tests that check
// notifications empty the target's event record just before the call, so that only its effects are
// left to read. Tests about waiting make the target hang for a known time and set it against the
// call's time limit.
constexpr unsigned kSwpNoMove = 0x0002;
constexpr unsigned kSwpNoZOrder = 0x0004;
constexpr unsigned kSwpNoActivate = 0x0010;
// The request is queued for the window's own thread, so the caller does not wait for a program
// that is hung.
constexpr unsigned kSwpAsyncWindowPos = 0x4000;
// With these flags the position and the place in the stacking order are ignored, which is why the
// calls below can pass 0 for them.
constexpr unsigned kResizeOnly = kSwpNoMove | kSwpNoZOrder | kSwpNoActivate;
// A message that does nothing: an answer to it only shows that the program is handling messages.
constexpr unsigned kWmNull = 0x0000;
constexpr unsigned kWmSize = 0x0005;

constexpr char kTitle[] = "Окно цели";

class RealWinsysTest : public ::testing::TestWithParam<Arch> {
 protected:
  RealWinsysTest() : target_(GetParam()), probe_(GetParam()) {}

  std::vector<Hwnd> WalkFromTheTop() {
    std::vector<Hwnd> walk;
    // The walk needs some top-level window to start from, so a test has to create the tooltip
    // first. Without one the start is 0 and the walk comes back empty.
    const Hwnd start = probe_.FindWindowOfClass("tooltips_class32", "");
    // The limit ends the walk should windows change places during it and lead it round in circles.
    for (Hwnd h = probe_.GetWindowFirst(start); h != 0 && walk.size() < 10000;
         h = probe_.GetWindowNext(h)) {
      walk.push_back(h);
    }
    return walk;
  }

  static std::size_t PlaceIn(const std::vector<Hwnd>& order, Hwnd window) {
    // A window that is not there gives order.size(), so a result below the size means it was
    // found.
    return std::find(order.begin(), order.end(), window) - order.begin();
  }

  TargetProgram target_;
  WinsysProbe probe_;
};

TEST_P(RealWinsysTest, FindsAWindowByClassAndWholeTitle) {
  const Hwnd window = target_.Open(kTitle);
  target_.CreateTooltip();

  EXPECT_EQ(probe_.FindWindowOfClass("BenchTargetWindow", kTitle), window);
  // The title's first word alone must not match: the comparison is with the whole title.
  EXPECT_EQ(probe_.FindWindowOfClass("BenchTargetWindow", "Окно"), 0u);
  EXPECT_EQ(probe_.FindWindowOfClass("BenchTargetWindow", ""), 0u)
      << "an empty title matches only an empty title";
  const Hwnd tooltip = probe_.FindWindowOfClass("tooltips_class32", "");
  ASSERT_NE(tooltip, 0u);
  EXPECT_EQ(target_.Info(tooltip).className, "tooltips_class32");
  EXPECT_EQ(target_.Title(tooltip), "");
}

TEST_P(RealWinsysTest, WalksEveryTopLevelWindowFromTheTopDown) {
  target_.CreateTooltip();
  const Hwnd first = target_.Open("first");
  const Hwnd second = target_.Open("second");
  const Hwnd third = target_.Open("third");
  const Hwnd hidden = target_.Open("hidden", WindowOptions::Hidden());

  const std::vector<Hwnd> walk = WalkFromTheTop();

  // Equal as a whole, so no window is missing or extra and the order is the same, top first.
  EXPECT_EQ(walk, target_.TopLevelWindows());
  ASSERT_LT(PlaceIn(walk, first), walk.size());
  // Hidden windows belong to the walk too.
  EXPECT_LT(PlaceIn(walk, hidden), walk.size());
  // Each newly shown window went to the top.
  EXPECT_LT(PlaceIn(walk, third), PlaceIn(walk, second));
  EXPECT_LT(PlaceIn(walk, second), PlaceIn(walk, first));
  EXPECT_EQ(probe_.GetWindowFirst(0), 0u);
}

TEST_P(RealWinsysTest, TellsEachWindowsProcessAndVisibility) {
  const Hwnd shown = target_.Open("shown");
  const Hwnd hidden = target_.Open("hidden", WindowOptions::Hidden());

  EXPECT_EQ(probe_.WindowProcessId(shown), target_.ProcessId());
  EXPECT_EQ(probe_.WindowProcessId(hidden), target_.ProcessId());
  EXPECT_NE(probe_.OwnProcessId(), target_.ProcessId());
  EXPECT_TRUE(probe_.IsWindowVisible(shown));
  EXPECT_FALSE(probe_.IsWindowVisible(hidden));
}

// length is the full title in UTF-16 units whatever the room, and copied is what fitted, without
// the NUL.
struct TitleCase {
  const char* title;
  int room;  // units of buffer, the NUL included
  int length;
  int copied;
  const char* text;
};

TEST_P(RealWinsysTest, ReadsTitlesWholeOrCutToTheRoomGiven) {
  // The nine units of "Окно цели" need room for ten; room for five leaves four units and the NUL,
  // "Окно", and room for one holds the NUL alone.
  const TitleCase cases[] = {
      {"Окно цели", 10, 9, 9, "Окно цели"},
      {"Окно цели", 5, 9, 4, "Окно"},
      {"Окно цели", 1, 9, 0, ""},
      // Beyond the basic plane: two UTF-16 units for the one character.
      {"a\xF0\x9F\x99\x82z", 5, 4, 4, "a\xF0\x9F\x99\x82z"},
      {"", 8, 0, 0, ""},
  };
  for (const TitleCase& row : cases) {
    SCOPED_TRACE(std::string(row.title) + " in " + std::to_string(row.room));
    const Hwnd window = target_.Open(row.title);
    EXPECT_EQ(probe_.WindowTextLength(window), row.length);
    const CopiedText copy = probe_.CopyWindowText(window, row.room);
    EXPECT_EQ(copy.copied, row.copied);
    EXPECT_EQ(copy.text, row.text);
    target_.Close(window);
  }
}

TEST_P(RealWinsysTest, KnowsAWindowOnlyUntilItCloses) {
  const Hwnd window = target_.Open(kTitle);
  Rect bounds;
  ASSERT_TRUE(probe_.IsWindow(window));
  ASSERT_TRUE(probe_.GetWindowRect(window, bounds));

  target_.Close(window);

  // The handle still has its old value, but no operation may take it for a window any more; the
  // title's length falls to 0 instead of failing.
  EXPECT_FALSE(probe_.IsWindow(window));
  EXPECT_FALSE(probe_.GetWindowRect(window, bounds));
  EXPECT_EQ(probe_.WindowTextLength(window), 0);
}

TEST_P(RealWinsysTest, ResizesInPlaceWithoutActivatingOrRestacking) {
  const Hwnd window =
      target_.Open(kTitle, WindowOptions::At(100, 120, 400, 300));
  // Opened second, so it is both active and on top; a resize that activated or raised the other
  // window would change one of the two.
  const Hwnd foreground =
      target_.Open("foreground", WindowOptions::At(600, 120, 300, 200));
  ASSERT_TRUE(WaitUntil([&] { return target_.Foreground() == foreground; }));
  const std::vector<Hwnd> stackingBefore = target_.TopLevelWindows();
  // Drops the events of opening the window, or the count of one below would not hold.
  target_.TakeEvents(window);

  EXPECT_TRUE(probe_.SetWindowPos(window, 0, 0, 640, 480, kResizeOnly));

  // The corner stays at 100,120, so the far edges are 100 + 640 and 120 + 480.
  const Rect expected{100, 120, 740, 600};
  Rect bounds;
  ASSERT_TRUE(probe_.GetWindowRect(window, bounds));
  EXPECT_EQ(bounds, expected);
  EXPECT_EQ(target_.Info(window).bounds, expected);
  Rect xBounds;
  // The X server learns of the new size a little later, so this is polled, while the window
  // system's own answer above must be right at once.
  ASSERT_TRUE(WaitUntil([&] {
    return XWindowBounds(kTitle, xBounds) && xBounds == expected;
  })) << "the X server shows "
      << xBounds;
  EXPECT_EQ(target_.Foreground(), foreground);
  EXPECT_EQ(target_.TopLevelWindows(), stackingBefore);
  const std::vector<std::string> events = target_.TakeEvents(window);
  ASSERT_EQ(events.size(), 1u) << ::testing::PrintToString(events);
  // rfind from position 0 asks whether the text begins this way; what follows the size is left
  // open.
  EXPECT_EQ(events[0].rfind("poschanged:100:120:640:480:", 0), 0u) << events[0];
}

TEST_P(RealWinsysTest, SendsTheSizeNotificationAndWaitsForItsHandling) {
  const Hwnd window = target_.Open(kTitle);
  target_.TakeEvents(window);

  // The size is packed as the message wants it, height in the high word and width in the low one;
  // the target unpacks it as 640:480.
  EXPECT_TRUE(probe_.SendMessageWithTimeout(window, kWmSize, 0,
                                            (480 << 16) | 640, 5000));

  // Read without polling: the send returns only after the target has handled the message, so the
  // event must be there already.
  EXPECT_EQ(target_.TakeEvents(window),
            std::vector<std::string>{"size:0:640:480"});
}

TEST_P(RealWinsysTest, LeavesAHungProgramAloneAndResizesItLater) {
  const Hwnd window =
      target_.Open(kTitle, WindowOptions::At(100, 120, 400, 300));
  target_.Hang(3000);

  // 300 ms against a hang of 3000: the call has to give up, not wait the hang out.
  EXPECT_FALSE(probe_.SendMessageWithTimeout(window, kWmNull, 0, 0, 300));
  // Succeeds while the target hangs because the resize is only queued; the wait below lasts until
  // the target wakes and makes it.
  EXPECT_TRUE(probe_.SetWindowPos(window, 0, 0, 640, 480,
                                  kResizeOnly | kSwpAsyncWindowPos));

  Rect bounds;
  EXPECT_TRUE(WaitUntil(
      [&] {
        return probe_.GetWindowRect(window, bounds) && bounds.Width() == 640 &&
               bounds.Height() == 480;
      },
      kLongWait))
      << bounds;
}

// The answer to a message sent after a queued resize comes to the sender
// once the hung program has made the resize, from another process too,
// and without the sender ever waiting on it.
TEST_P(RealWinsysTest, AnswersAQueuedResizeOnceItIsMade) {
  const Hwnd window =
      target_.Open(kTitle, WindowOptions::At(100, 120, 400, 300));
  target_.Hang(1500);
  EXPECT_TRUE(probe_.SetWindowPos(window, 0, 0, 640, 480,
                                  kResizeOnly | kSwpAsyncWindowPos));
  const auto sent = std::chrono::steady_clock::now();
  Rect bounds;
  EXPECT_TRUE(
      probe_.SendMessageWithAnswer(window, kWmNull, 0, 0, 10000, bounds));
  // The target hangs for 1500 ms, but some of that has passed before the clock is started, so only
  // 1000 is asked for.
  EXPECT_GE(std::chrono::steady_clock::now() - sent, Milliseconds(1000));
  // The answer brings the bounds after the resize, which shows that the queued resize was made
  // first.
  EXPECT_EQ(bounds, (Rect{100, 120, 740, 600}));
  // Not in time: no answer, and nothing waited beyond the limit.
  target_.Hang(3000);
  // The limit of 300 ms ends well within the new hang, so no answer can come in time.
  EXPECT_FALSE(
      probe_.SendMessageWithAnswer(window, kWmNull, 0, 0, 300, bounds));
}

TEST_P(RealWinsysTest, ReadsTheTaskbarRectangleWithinTheScreen) {
  Rect taskbar, screen;
  ASSERT_TRUE(probe_.TaskbarRect(taskbar));
  // The desktop window's rectangle is the whole screen, the frame the taskbar has to lie in.
  ASSERT_TRUE(probe_.GetWindowRect(probe_.GetDesktopWindow(), screen));

  EXPECT_GT(taskbar.Width(), 0);
  EXPECT_GT(taskbar.Height(), 0);
  EXPECT_GE(taskbar.left, screen.left);
  EXPECT_GE(taskbar.top, screen.top);
  EXPECT_LE(taskbar.right, screen.right);
  EXPECT_LE(taskbar.bottom, screen.bottom);
  EXPECT_EQ(taskbar, target_.Taskbar()) << "as another program reads it";
}

// The shell library is loaded at the first taskbar query, not with the
// program: a program that cannot load it reads no taskbar, as when the
// query fails, and goes on.
TEST_P(RealWinsysTest, ReadsNoTaskbarWhenTheShellLibraryCannotBeLoaded) {
  // The second argument names the library that this probe is kept from loading; the fixture's own
  // probe serves as the comparison.
  WinsysProbe withoutShell(GetParam(), "shell32");
  Rect taskbar;
  EXPECT_FALSE(withoutShell.TaskbarRect(taskbar));
  EXPECT_NE(withoutShell.OwnProcessId(), 0u) << "it still answers";
  EXPECT_TRUE(probe_.TaskbarRect(taskbar))
      << "a probe that can load it reads it";
}

TEST_P(RealWinsysTest, FindsTheWindowUnderAPointAndItsParentOrOwner) {
  const Hwnd window =
      target_.Open(kTitle, WindowOptions::At(100, 120, 400, 300));
  const Hwnd button =
      target_.AddButton(window, Rect{20, 20, 140, 50}, "Кнопка");
  const Hwnd edit = target_.AddEdit(window, Rect{20, 80, 220, 104}, "текст");
  WindowOptions dialogOptions = WindowOptions::At(600, 120, 300, 200);
  // The owner makes GetParent lead on from a popup: the inner dialog gives the dialog, which gives
  // the main window.
  dialogOptions.popup = true;
  dialogOptions.owner = window;
  const Hwnd dialog = target_.Open("dialog", dialogOptions);
  WindowOptions innerOptions = WindowOptions::At(650, 400, 200, 150);
  innerOptions.popup = true;
  innerOptions.owner = dialog;
  const Hwnd inner = target_.Open("inner dialog", innerOptions);

  for (const Hwnd control : {button, edit}) {
    // The controls were placed in client coordinates, but bounds are screen coordinates, which
    // WindowFromPoint needs.
    const Rect bounds = target_.Info(control).bounds;
    EXPECT_EQ(probe_.WindowFromPoint(bounds.CenterX(), bounds.CenterY()),
              control);
    // For a child control the answer is the window that contains it, for a popup its owner, and
    // for a window with neither it is 0. Each call climbs one step only.
    EXPECT_EQ(probe_.GetParent(control), window);
  }
  const Rect innerBounds = target_.Info(inner).bounds;
  EXPECT_EQ(
      probe_.WindowFromPoint(innerBounds.CenterX(), innerBounds.CenterY()),
      inner);
  EXPECT_EQ(probe_.GetParent(inner), dialog);
  EXPECT_EQ(probe_.GetParent(dialog), window);
  EXPECT_EQ(probe_.GetParent(window), 0u);
}

TEST_P(RealWinsysTest, SharesItsScreenCoordinatesWithTheDisplay) {
  Rect screen;
  ASSERT_TRUE(probe_.GetWindowRect(probe_.GetDesktopWindow(), screen));
  EXPECT_EQ(screen, (Rect{0, 0, kScreenWidth, kScreenHeight}));

  // The pointer is moved through the X server and read back through the window system; equal
  // numbers mean that no offset or scale lies between them.
  MovePointer(321, 234);

  int x = 0, y = 0;
  EXPECT_TRUE(WaitUntil([&] {
    return probe_.GetCursorPos(x, y) && x == 321 && y == 234;
  })) << x
      << ", " << y;
}

// Wine has no desktop window manager of Windows 10 and 11: nothing is
// cloaked, and there is no visible frame nor a border drawn in it, whether
// dwmapi loads (its calls answer E_NOTIMPL) or not.
TEST_P(RealWinsysTest, ReportsNoCloakNoVisibleFrameAndNoBorderUnderWine) {
  const Hwnd window = target_.Open(kTitle);
  WinsysProbe withoutDwm(GetParam(), "dwmapi");
  // The same answers are required with the library and without it, so a failed load must look like
  // having nothing to report.
  for (WinsysProbe* probe : {&probe_, &withoutDwm}) {
    Rect frame;
    EXPECT_FALSE(probe->IsCloaked(window));
    EXPECT_FALSE(probe->VisibleFrame(window, frame));
    EXPECT_EQ(probe->VisibleFrameBorder(window), 0);
  }
}

// One monitor whose scale never changes under Wine: a move never calls
// for a second resize there.
TEST_P(RealWinsysTest, ReadsTheScaleOfTheMonitorAWindowIsOn) {
  const Hwnd window =
      target_.Open(kTitle, WindowOptions::At(100, 120, 400, 300));
  const unsigned dpi = probe_.MonitorDpi(window);
  EXPECT_EQ(dpi, static_cast<unsigned>(target_.Dpi()));
  // Without the no-move flag the position counts here: the window really moves to 500,400 before
  // the scale is read again.
  ASSERT_TRUE(probe_.SetWindowPos(window, 500, 400, 300, 200,
                                  kSwpNoZOrder | kSwpNoActivate));
  EXPECT_EQ(probe_.MonitorDpi(window), dpi);
}

TEST_P(RealWinsysTest, TellsClassesAndFindsAChildOfAClassOfAnotherProcess) {
  WindowOptions frameOptions;
  frameOptions.className = "ApplicationFrameWindow";
  const Hwnd frame = target_.Open(kTitle, frameOptions);
  const Hwnd button = target_.AddButton(frame, Rect{0, 120, 100, 150}, "OK");
  // A second program puts its window inside the first one's frame, so the child found belongs to
  // another process than its parent.
  TargetProgram app(GetParam());
  const Hwnd inside =
      app.AddChild(frame, "Windows.UI.Core.CoreWindow", Rect{0, 0, 200, 100});
  ASSERT_NE(inside, 0u);

  EXPECT_EQ(probe_.ClassName(frame), "ApplicationFrameWindow");
  EXPECT_EQ(probe_.ClassName(button), "Button");
  EXPECT_EQ(probe_.FindChildOfClass(frame, "Windows.UI.Core.CoreWindow"),
            inside);
  EXPECT_EQ(probe_.WindowProcessId(inside), app.ProcessId());
  EXPECT_EQ(probe_.FindChildOfClass(frame, "Button"), button);
  EXPECT_EQ(probe_.FindChildOfClass(frame, "Edit"), 0u);
  // The underlying search takes a null parent to mean the desktop and would find the frame itself
  // among the top-level windows.
  EXPECT_EQ(probe_.FindChildOfClass(0, "ApplicationFrameWindow"), 0u)
      << "no search among the top-level windows";
  target_.Close(frame);
  // A closed window gives an empty class name, not the last one known.
  EXPECT_EQ(probe_.ClassName(frame), "");
}

// The integrity level comes from the program's token, without a word to the
// program: a hung one answers at once. Under Wine every program runs with
// the same rights.
TEST_P(RealWinsysTest, ReadsIntegrityLevelsWithoutWaitingForTheProgram) {
  target_.Open(kTitle);
  unsigned own = 0, theirs = 0;
  // Read before the hang as the measure for the other reading, since it needs nothing from the
  // target.
  const bool ownRead = probe_.IntegrityLevel(probe_.OwnProcessId(), own);
  target_.Hang(3000);
  const auto start = std::chrono::steady_clock::now();
  const bool theirsRead = probe_.IntegrityLevel(target_.ProcessId(), theirs);
  // Half the length of the hang: a reading that waited for the target would take longer.
  EXPECT_LT(std::chrono::steady_clock::now() - start, Milliseconds(1500));
  // Compared with the probe's own result rather than with true: the two readings must succeed or
  // fail alike, and if both fail the levels are still equal at 0.
  EXPECT_EQ(theirsRead, ownRead);
  EXPECT_EQ(theirs, own);
  unsigned none = 0;
  EXPECT_FALSE(probe_.IntegrityLevel(0x7FFFFFF0, none)) << "no such process";
}

INSTANTIATE_TEST_SUITE_P(Arch, RealWinsysTest,
                         ::testing::Values(Arch::X86_64, Arch::I686),
                         ArchTestName);

}  // namespace
}  // namespace bench
