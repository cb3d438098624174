// A scripted window system: a table of windows that a test sets up, which
// records what the logic asks of it. It can do what a real desktop does only
// by chance: lose a window mid-walk, loop its Z order, report a title length
// larger than the title, fail a rectangle query.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "winsys/winsys.h"

namespace fakes {

constexpr winsys::ProcessId kOwnProcess = 1;
constexpr winsys::ProcessId kOtherProcess = 2;
constexpr winsys::Handle kDesktop = 0x10;
// Where a minimised window lies, off every screen, as Windows puts it.
constexpr winsys::Rect kMinimizedRect{-32000, -32000, -31840, -31972};

struct FakeWindow {
  winsys::Handle handle = 0;  // 0: the fake assigns one
  std::u16string className = u"Target";
  std::u16string title{};
  int reportedLength = -1;  // -1: the title's own length
  bool visible = true;
  bool child = false;  // children are not in the top-level Z order
  // false: a window being destroyed, which still exists but has left the Z
  // order, so that nothing comes after it.
  bool inZOrder = true;
  winsys::ProcessId process = kOtherProcess;
  winsys::Handle parent = 0;  // a child's parent or a pop-up's owner
  winsys::Handle owner = 0;   // an owned window's owner
  bool sizingBorder = true;   // false: a fixed-size dialog's frame
  winsys::Rect rect{};
  bool measurable = true;  // false: GetWindowRect fails
  // false: plays a program that does not answer; a queued resize then
  // waits for Wake, as do the answers to what it is sent.
  bool answers = true;
  bool minimized = false;
  bool maximized = false;
  winsys::Rect restored{};  // the rectangle a restore gives it
  bool restores = true;     // false: a restore leaves it in its state
  // false: the system does not tell `restored` (Wine, of another program's
  // window).
  bool placementTold = true;
  // Minimised from maximised: a restore gives it back maximised, as the
  // system does.
  bool restoresMaximized = false;
  // false: plays a system that does not let another program set the
  // rectangle a restore gives.
  bool placementSettable = true;
  // How far the client area lies inside the rectangle on each side.
  winsys::Rect border{};
  // A menu bar that wraps onto a second line in an outer width below
  // `belowWidth`, taking that much more off the client area's top.
  struct MenuWrap {
    int belowWidth;
    int extraTop;
  };
  std::optional<MenuWrap> menuWrap{};
  // How far the visible frame lies inside the rectangle; none where the
  // system reports no visible frame.
  std::optional<winsys::Rect> visibleInset{};
  // The largest size its program lets it take (0: no limit), as programs
  // limit it while they are resized.
  int maxWidth = 0;
  int maxHeight = 0;
  bool refusesResize = false;  // plays a program with higher rights
  bool closesOnResize = false;
  // Kept off the screen by the system though visible (DWMWA_CLOAKED).
  bool cloaked = false;
  // The border the system draws inside the visible frame (Windows 11).
  int frameBorder = 0;
  // Moved onto a monitor of another scale, it takes the size the system
  // suggests (WM_DPICHANGED): its size scaled by the new monitor's scale
  // over the old, its corner where it was put. A window whose program is
  // not aware of scales is scaled so by the system.
  bool rescales = true;
};

// A monitor of the desktop, its work area and its scale. The frame a window
// has on it (`border`, `visibleInset`, given at 96 DPI) is scaled with it.
struct FakeMonitor {
  winsys::Rect rect;
  winsys::Rect work;
  unsigned dpi = 96;
};

struct SentMessage {
  winsys::Handle h;
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  unsigned timeoutMs;       // what the sender waits at most
  bool withAnswer = false;  // sent without waiting, answered later
};

struct PositionChange {
  winsys::Handle h;
  int x, y, width, height;
  unsigned flags;
};

class FakeWindowSystem final : public winsys::WindowSystem {
 public:
  // Adds a window below those added before it: the first added is the
  // topmost.
  winsys::Handle Add(FakeWindow window);
  FakeWindow& Window(winsys::Handle h);
  void Close(winsys::Handle h);
  // h's program answers again: it makes the resizes queued for it, in
  // order, and its answers can be delivered.
  void Wake(winsys::Handle h);

  // Called with h each time the walk asks for the window after h.
  std::function<void(winsys::Handle)> onNext;
  // Called with h each time h's title length has been read, before it is
  // returned: to retitle h between the length and the copy.
  std::function<void(winsys::Handle)> onTextLength;
  // Called with each message as it is sent, before it is answered: to let
  // a program stop answering halfway.
  std::function<void(const SentMessage&)> onSend;
  // false: no answer ever comes for a window that its program destroyed
  // as it handled the message.
  bool answersForClosedWindows = true;
  // Replaces what GetWindow gives after a window: to loop the Z order.
  std::map<winsys::Handle, winsys::Handle> nextOverride;

  bool taskbarKnown = true;
  winsys::Rect taskbar{0, 984, 1280, 1024};
  bool cursorReadable = true;
  winsys::Point cursor;
  winsys::Handle underPointer = 0;
  winsys::Handle foreground = 0;
  winsys::Rect workArea{0, 0, 1280, 984};
  // The one monitor's rectangle where `monitors` is empty.
  winsys::Rect screen{0, 0, 1280, 1024};
  // The monitors; none: one at 96 DPI whose work area is `workArea`. A
  // window is on the one it overlaps most, else on the first.
  std::vector<FakeMonitor> monitors;
  std::map<winsys::ProcessId, std::u16string> processNames;
  // Each process's integrity level; a process missing here cannot be read.
  std::map<winsys::ProcessId, std::uint32_t> integrityLevels;

  std::vector<PositionChange> positionChanges;
  std::vector<SentMessage> sentMessages;
  int rectQueries = 0;
  int processQueries = 0;
  int titleCopies = 0;
  int stateQueries = 0;
  int integrityQueries = 0;
  int nextQueries = 0;

  winsys::Handle FindWindowOfClass(const char16_t* className,
                                   const char16_t* title) override;
  winsys::Handle TopWindow() override;
  winsys::Handle GetWindow(winsys::Handle h,
                           winsys::Relation relation) override;
  winsys::ProcessId WindowProcessId(winsys::Handle h) override;
  winsys::ProcessId OwnProcessId() override { return kOwnProcess; }
  bool IsWindowVisible(winsys::Handle h) override;
  int WindowTextLength(winsys::Handle h) override;
  int CopyWindowText(winsys::Handle h, char16_t* buffer, int size) override;
  bool IsWindow(winsys::Handle h) override;
  winsys::PositionResult SetWindowPos(winsys::Handle h, int x, int y, int width,
                                      int height, unsigned flags) override;
  bool SendMessageWithTimeout(winsys::Handle h, unsigned message,
                              std::uintptr_t wParam, std::intptr_t lParam,
                              unsigned timeoutMs) override;
  bool SendMessageWithAnswer(winsys::Handle h, unsigned message,
                             std::uintptr_t wParam, std::intptr_t lParam,
                             std::function<void()> answered) override;
  void DeliverAnswers() override;
  bool TaskbarRect(winsys::Rect& rect) override;
  bool GetWindowRect(winsys::Handle h, winsys::Rect& rect) override;
  winsys::Handle GetDesktopWindow() override { return kDesktop; }
  bool GetCursorPos(winsys::Point& point) override;
  winsys::Handle WindowFromPoint(winsys::Point point) override;
  winsys::Handle GetParent(winsys::Handle h) override;
  winsys::Handle Owner(winsys::Handle h) override;
  bool HasSizingBorder(winsys::Handle h) override;
  bool SetRestoredRect(winsys::Handle h, const winsys::Rect& rect) override;
  bool IsTopLevel(winsys::Handle h) override;
  std::optional<winsys::ShowState> ShownAs(winsys::Handle h) override;
  bool RestoredRect(winsys::Handle h, winsys::Rect& rect) override;
  bool IsHung(winsys::Handle h) override;
  bool GetClientRect(winsys::Handle h, winsys::Rect& rect) override;
  bool VisibleFrame(winsys::Handle h, winsys::Rect& rect) override;
  bool WorkArea(winsys::Handle h, winsys::Rect& rect) override;
  bool OnAMonitor(const winsys::Rect& rect) override;
  winsys::Handle ForegroundWindow() override { return foreground; }
  std::u16string ProcessName(winsys::ProcessId process) override;
  bool Restore(winsys::Handle h) override;
  bool ShowAs(winsys::Handle h, winsys::ShowState state) override;
  bool IsCloaked(winsys::Handle h) override;
  int VisibleFrameBorder(winsys::Handle h) override;
  std::u16string ClassName(winsys::Handle h) override;
  winsys::Handle FindChildOfClass(winsys::Handle parent,
                                  const char16_t* className) override;
  std::optional<std::uint32_t> IntegrityLevel(
      winsys::ProcessId process) override;
  unsigned MonitorDpi(winsys::Handle h) override;
  std::vector<winsys::Monitor> Monitors() override;

 private:
  struct PendingAnswer {
    winsys::Handle h;
    std::function<void()> answered;
  };

  FakeWindow* Find(winsys::Handle h);
  void Reindex();
  void Move(FakeWindow& w, const PositionChange& change) const;
  const FakeMonitor* MonitorOf(const winsys::Rect& rect) const;
  unsigned DpiOf(const FakeWindow& w) const;
  // A frame's thickness given at 96 DPI, on the window's monitor.
  winsys::Rect Scaled(const winsys::Rect& at96, const FakeWindow& w) const;
  // Resizes queued for programs that do not answer, in order.
  std::vector<PositionChange> deferred_;
  std::vector<PendingAnswer> pendingAnswers_;
  std::vector<FakeWindow> windows_;  // Z order, top first
  // Where each window stands in windows_: keeps long walks linear.
  std::unordered_map<winsys::Handle, std::size_t> index_;
  winsys::Handle nextHandle_ = 0x1000;
};

}  // namespace fakes
