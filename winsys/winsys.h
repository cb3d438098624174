// The window-system operations that the program's logic uses, and nothing
// else of the window system. The logic sees only this header, so it builds
// and is tested natively against a fake; the Win32 implementation is a thin
// forwarder to user32, shell32 and kernel32 (wide API throughout).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/rect.h"

namespace winsys {

// Opaque window handle of any program; 0 names no window. We hold such
// handles without owning them: one may stop naming a window at any time.
using Handle = std::uintptr_t;
using ProcessId = std::uint32_t;

// The plain shapes are the base layer's; these names keep them at hand.
using Rect = base::Rect;
using Point = base::Point;

// GetWindow's relations, with the values of GW_HWNDFIRST, GW_HWNDLAST and
// GW_HWNDNEXT.
enum class Relation : unsigned { First = 0, Last = 1, Next = 2 };

// What became of a SetWindowPos call.
enum class PositionResult {
  kDone,
  kRefused,  // access denied, as to a program with higher rights
  kFailed,   // any other failure, such as a window that no longer exists
};

// SetWindowPos flags, with Win32's values.
constexpr unsigned kSwpNoMove = 0x0002;
constexpr unsigned kSwpNoZOrder = 0x0004;
constexpr unsigned kSwpNoActivate = 0x0010;
constexpr unsigned kSwpAsyncWindowPos = 0x4000;

// Messages, with Win32's values.
constexpr unsigned kWmNull = 0x0000;
constexpr unsigned kWmSize = 0x0005;
// WM_SIZE's kinds.
constexpr std::uintptr_t kSizeRestored = 0;
constexpr std::uintptr_t kSizeMinimized = 1;
constexpr std::uintptr_t kSizeMaximized = 2;

// A monitor of the desktop: its rectangle and its work area, on the screen.
struct Monitor {
  Rect rect;
  Rect work;

  friend bool operator==(const Monitor&, const Monitor&) = default;
};

// The states a window can be put back into besides its normal one.
enum class ShowState { kMinimized, kMaximized };

// Mandatory integrity levels, with Win32's values (SECURITY_MANDATORY_*_RID).
constexpr std::uint32_t kIntegrityMedium = 0x2000;
constexpr std::uint32_t kIntegrityHigh = 0x3000;

class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // FindWindowW: a top-level window of the class whose title equals `title`
  // exactly (an empty text matches only an empty title), or 0.
  virtual Handle FindWindowOfClass(const char16_t* className,
                                   const char16_t* title) = 0;
  // GetTopWindow(null): the top of the Z order of top-level windows.
  virtual Handle TopWindow() = 0;
  // GetWindow with GW_HWNDFIRST / GW_HWNDLAST / GW_HWNDNEXT; 0 after the
  // last, for 0, and after a window that has left the Z order as it is
  // destroyed, though it still exists.
  virtual Handle GetWindow(Handle h, Relation relation) = 0;
  // GetWindowThreadProcessId: the process that owns h, or 0.
  virtual ProcessId WindowProcessId(Handle h) = 0;
  // GetCurrentProcessId.
  virtual ProcessId OwnProcessId() = 0;
  virtual bool IsWindowVisible(Handle h) = 0;
  // GetWindowTextLengthW: the title's length in UTF-16 units, or more; 0 if
  // none.
  virtual int WindowTextLength(Handle h) = 0;
  // GetWindowTextW: copies at most size - 1 units and a terminating NUL;
  // gives the number of units copied.
  virtual int CopyWindowText(Handle h, char16_t* buffer, int size) = 0;
  virtual bool IsWindow(Handle h) = 0;
  // SetWindowPos with insert-after 0.
  virtual PositionResult SetWindowPos(Handle h, int x, int y, int width,
                                      int height, unsigned flags) = 0;
  // SendMessageTimeoutW with SMTO_ABORTIFHUNG: true when the window's
  // program handled the message within the time limit.
  virtual bool SendMessageWithTimeout(Handle h, unsigned message,
                                      std::uintptr_t wParam,
                                      std::intptr_t lParam,
                                      unsigned timeoutMs) = 0;
  // SendMessageCallbackW: sends the message without waiting for it. Its
  // program handles what it is sent in order, so `answered`, run once it
  // has handled this one, proves that everything before it was made, such
  // as a queued resize; it runs too when the window goes meanwhile. It runs
  // on this thread, from its message loop or from DeliverAnswers, and only
  // while this window system lives. False when nothing was sent, as for a
  // handle that names no window.
  virtual bool SendMessageWithAnswer(Handle h, unsigned message,
                                     std::uintptr_t wParam,
                                     std::intptr_t lParam,
                                     std::function<void()> answered) = 0;
  // PeekMessageW: runs the `answered` of every answer come in so far, for a
  // thread that has no message loop. Never waits.
  virtual void DeliverAnswers() = 0;
  // SHAppBarMessage(ABM_GETTASKBARPOS): the taskbar's rectangle; false when
  // the query failed.
  virtual bool TaskbarRect(Rect& rect) = 0;
  // GetWindowRect: false when h names no window.
  virtual bool GetWindowRect(Handle h, Rect& rect) = 0;
  virtual Handle GetDesktopWindow() = 0;
  // GetCursorPos: false when the position cannot be read.
  virtual bool GetCursorPos(Point& point) = 0;
  virtual Handle WindowFromPoint(Point point) = 0;
  // GetParent: a child's parent, an owned pop-up's owner, else 0.
  virtual Handle GetParent(Handle h) = 0;
  // GetWindow(GW_OWNER): the window that owns h (a dialog's or a tool
  // window's program window), else 0.
  virtual Handle Owner(Handle h) = 0;
  // WS_THICKFRAME: whether h has a border its user can size it by.
  virtual bool HasSizingBorder(Handle h) = 0;

  // What a caller may further ask of a window; none of these waits for
  // the window's program.
  // Whether h is a top-level window: one whose parent is the desktop.
  virtual bool IsTopLevel(Handle h) = 0;
  // Minimised or maximised, as IsIconic and IsZoomed tell; none for a
  // window in its normal state or none at all. One read of its style.
  virtual std::optional<ShowState> ShownAs(Handle h) = 0;
  // GetWindowPlacement's rcNormalPosition on the screen: the rectangle h
  // has in its normal state, the one a restore gives a minimised or
  // maximised window; false when h names no window or the system does not
  // tell it (Wine, for another program's window, answers with the present
  // rectangle).
  virtual bool RestoredRect(Handle h, Rect& rect) = 0;
  // IsHungAppWindow: whether h's program has stopped answering.
  virtual bool IsHung(Handle h) = 0;
  // GetClientRect: the client area, at 0, 0; false when h names no window.
  virtual bool GetClientRect(Handle h, Rect& rect) = 0;
  // DwmGetWindowAttribute(DWMWA_EXTENDED_FRAME_BOUNDS): the visible frame on
  // the screen; false where the system does not report it.
  virtual bool VisibleFrame(Handle h, Rect& rect) = 0;
  // The work area of the monitor that h is on; false when unknown.
  virtual bool WorkArea(Handle h, Rect& rect) = 0;
  // MonitorFromRect(MONITOR_DEFAULTTONULL): whether any part of `rect`
  // lies on a monitor.
  virtual bool OnAMonitor(const Rect& rect) = 0;
  virtual Handle ForegroundWindow() = 0;
  // The file name of the process's executable ("notepad.exe"); empty when
  // it cannot be read.
  virtual std::u16string ProcessName(ProcessId process) = 0;
  // ShowWindowAsync(SW_RESTORE): asks h to leave its minimised or maximised
  // state, without waiting for its program.
  virtual bool Restore(Handle h) = 0;
  // ShowWindowAsync(SW_SHOWMINNOACTIVE or SW_SHOWMAXIMIZED): puts h into
  // that state, the rectangle it has now being the one a restore gives it
  // back, without waiting for its program. A minimised window is not
  // activated; a maximised one is, as the system maximises no other way.
  virtual bool ShowAs(Handle h, ShowState state) = 0;
  // SetWindowPlacement: gives a minimised or maximised h the rectangle it
  // has once restored, leaving it in its state; false where the system
  // does not let another program do so.
  virtual bool SetRestoredRect(Handle h, const Rect& rect) = 0;

  // What Windows 10 and 11 add; none of these waits for the window's program
  // either, and each says nothing where the system does not report it.
  // DwmGetWindowAttribute(DWMWA_CLOAKED): whether the system keeps h off the
  // screen though it is visible, as it does a suspended store app or a
  // window on another virtual desktop.
  virtual bool IsCloaked(Handle h) = 0;
  // DwmGetWindowAttribute(DWMWA_VISIBLE_FRAME_BORDER_THICKNESS): the width
  // of the border that the system draws at the edge of the visible frame,
  // inside it; 0 where it draws none.
  virtual int VisibleFrameBorder(Handle h) = 0;
  // GetClassNameW: the name of h's window class; empty when h names no
  // window.
  virtual std::u16string ClassName(Handle h) = 0;
  // FindWindowExW(parent, 0, className, 0): the first child window of
  // `parent` of that class, whatever its process; 0 when there is none.
  virtual Handle FindChildOfClass(Handle parent, const char16_t* className) = 0;
  // The mandatory integrity level of the process (the last part of its
  // token's label: kIntegrityMedium for a program a user started,
  // kIntegrityHigh for one run as administrator); none when it cannot be
  // read.
  virtual std::optional<std::uint32_t> IntegrityLevel(ProcessId process) = 0;
  // GetDpiForMonitor(MDT_EFFECTIVE_DPI) of the monitor nearest h: the
  // scale it shows h at, in dots per inch (96 at 100 %, 144 at 150 %); 0
  // where the system does not say.
  virtual unsigned MonitorDpi(Handle h) = 0;
  // EnumDisplayMonitors: every monitor, the primary first; empty where
  // they cannot be read.
  virtual std::vector<Monitor> Monitors() = 0;
};

}  // namespace winsys
