/*
 * Turns the window-system interface's calls into Win32 ones and their results back into the
 * interface's plain types. Handles pass through ToHwnd and ToHandle, rectangles through ToRect. A
 * query that fills a caller's Rect or Point reads into a local Win32 structure first and copies it
 * only on success, so a false return leaves the argument as it was.
 */
#include "winsys/win32_window_system.h"

#include <windows.h>

#include "winsys/app_bar_message.h"
#include "winsys/owned.h"
#include "winsys/system_function.h"
#include "winsys/wide.h"

namespace winsys {

namespace {

// Handle is as wide as a pointer, so the round trip loses nothing, and 0 becomes a null HWND and
// back.
HWND ToHwnd(Handle h) { return reinterpret_cast<HWND>(h); }
Handle ToHandle(HWND hwnd) { return reinterpret_cast<Handle>(hwnd); }
Rect ToRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

struct CloseKernelHandle {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedKernelHandle = Owned<HANDLE, CloseKernelHandle>;

// DWMWA_EXTENDED_FRAME_BOUNDS, from dwmapi.h.
constexpr DWORD kExtendedFrameBounds = 9;

}  // namespace

Handle Win32WindowSystem::FindWindowOfClass(const char16_t* className,
                                            const char16_t* title) {
  return ToHandle(::FindWindowW(Wide(className), Wide(title)));
}

Handle Win32WindowSystem::TopWindow() {
  return ToHandle(::GetTopWindow(nullptr));
}

Handle Win32WindowSystem::GetWindow(Handle h, Relation relation) {
  // The cast works because Relation's values are Win32's own: Next is 2, as is GW_HWNDNEXT. A new
  // relation must keep to that.
  return ToHandle(::GetWindow(ToHwnd(h), static_cast<UINT>(relation)));
}

ProcessId Win32WindowSystem::WindowProcessId(Handle h) {
  // Stays 0 when h names no window, which is how the caller learns of it.
  DWORD pid = 0;
  ::GetWindowThreadProcessId(ToHwnd(h), &pid);
  return pid;
}

ProcessId Win32WindowSystem::OwnProcessId() { return ::GetCurrentProcessId(); }

bool Win32WindowSystem::IsWindowVisible(Handle h) {
  return ::IsWindowVisible(ToHwnd(h)) != FALSE;
}

int Win32WindowSystem::WindowTextLength(Handle h) {
  return ::GetWindowTextLengthW(ToHwnd(h));
}

int Win32WindowSystem::CopyWindowText(Handle h, char16_t* buffer, int size) {
  // The size counts the terminating NUL: with 5, the title "Notepad" arrives as "Note" and the
  // result is 4.
  return ::GetWindowTextW(ToHwnd(h), Wide(buffer), size);
}

bool Win32WindowSystem::IsWindow(Handle h) {
  return ::IsWindow(ToHwnd(h)) != FALSE;
}

PositionResult Win32WindowSystem::SetWindowPos(Handle h, int x, int y,
                                               int width, int height,
                                               unsigned flags) {
  // A null insert-after is HWND_TOP, so h rises to the top of the Z order unless flags hold
  // kSwpNoZOrder.
  if (::SetWindowPos(ToHwnd(h), nullptr, x, y, width, height, flags))
    return PositionResult::kDone;
  // The error code must be read before any other API call can overwrite it.
  return ::GetLastError() == ERROR_ACCESS_DENIED ? PositionResult::kRefused
                                                 : PositionResult::kFailed;
}

bool Win32WindowSystem::SendMessageWithTimeout(Handle h, unsigned message,
                                               std::uintptr_t wParam,
                                               std::intptr_t lParam,
                                               unsigned timeoutMs) {
  DWORD_PTR result = 0;
  // A zero return covers a timeout and a hung program alike. The window's own reply lands in
  // result and is dropped.
  return ::SendMessageTimeoutW(ToHwnd(h), message, wParam, lParam,
                               SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

bool Win32WindowSystem::TaskbarRect(Rect& rect) {
  APPBARDATA data = {};
  // The system tells the structure's version by its size, so this must be set before the call.
  data.cbSize = sizeof(data);
  if (AppBarMessage(ABM_GETTASKBARPOS, &data) == 0) return false;
  rect = ToRect(data.rc);
  return true;
}

bool Win32WindowSystem::GetWindowRect(Handle h, Rect& rect) {
  RECT r;
  if (!::GetWindowRect(ToHwnd(h), &r)) return false;
  rect = ToRect(r);
  return true;
}

Handle Win32WindowSystem::GetDesktopWindow() {
  return ToHandle(::GetDesktopWindow());
}

bool Win32WindowSystem::GetCursorPos(Point& point) {
  POINT p;
  if (!::GetCursorPos(&p)) return false;
  point = Point{p.x, p.y};
  return true;
}

Handle Win32WindowSystem::WindowFromPoint(Point point) {
  return ToHandle(::WindowFromPoint(POINT{point.X, point.Y}));
}

Handle Win32WindowSystem::GetParent(Handle h) {
  return ToHandle(::GetParent(ToHwnd(h)));
}

bool Win32WindowSystem::IsTopLevel(Handle h) {
  // A window that is its own root; asking for the desktop window instead
  // would cost a program its first 25 ms under Wine.
  return h != 0 && ::GetAncestor(ToHwnd(h), GA_ROOT) == ToHwnd(h);
}

bool Win32WindowSystem::IsMinimized(Handle h) {
  return ::IsIconic(ToHwnd(h)) != FALSE;
}

bool Win32WindowSystem::IsMaximized(Handle h) {
  return ::IsZoomed(ToHwnd(h)) != FALSE;
}

bool Win32WindowSystem::IsHung(Handle h) {
  return ::IsHungAppWindow(ToHwnd(h)) != FALSE;
}

bool Win32WindowSystem::GetClientRect(Handle h, Rect& rect) {
  RECT r;
  if (!::GetClientRect(ToHwnd(h), &r)) return false;
  rect = ToRect(r);
  return true;
}

bool Win32WindowSystem::VisibleFrame(Handle h, Rect& rect) {
  using DwmGetWindowAttributeFunction =
      HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  // Looked up once, at the first call; a null result is kept too, so a failed lookup is not
  // repeated.
  static const auto get = LoadSystemFunction<DwmGetWindowAttributeFunction>(
      L"dwmapi.dll", "DwmGetWindowAttribute");
  RECT r;
  if (!get || get(ToHwnd(h), kExtendedFrameBounds, &r, sizeof r) != S_OK)
    return false;
  rect = ToRect(r);
  return true;
}

bool Win32WindowSystem::WorkArea(Handle h, Rect& rect) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  // Nearest means that even a window wholly off the screen gets a monitor.
  HMONITOR monitor = ::MonitorFromWindow(ToHwnd(h), MONITOR_DEFAULTTONEAREST);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return false;
  rect = ToRect(info.rcWork);
  return true;
}

Handle Win32WindowSystem::ForegroundWindow() {
  return ToHandle(::GetForegroundWindow());
}

std::u16string Win32WindowSystem::ProcessName(ProcessId process) {
  // The limited right is enough for the path query and is granted for more processes than the full
  // one.
  const OwnedKernelHandle handle(
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
  if (!handle) return {};
  std::u16string path(MAX_PATH, u'\0');
  DWORD size = static_cast<DWORD>(path.size());
  // Paths may be longer than MAX_PATH; the call says so by failing.
  while (!::QueryFullProcessImageNameW(handle.Get(), 0, Wide(path.data()),
                                       &size)) {
    // The buffer doubles from 260 units up to 33280, the first size above 32768; a failure there
    // ends the loop.
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() > 32768)
      return {};
    path.resize(path.size() * 2);
    // The call takes the capacity in size and gives back the length, so it is set afresh for each
    // try.
    size = static_cast<DWORD>(path.size());
  }
  // Cuts the unused NULs off the end, which would otherwise stay part of the name.
  path.resize(size);
  const std::size_t slash = path.find_last_of(u"\\/");
  // For "C:\Windows\notepad.exe" the last separator is at 10, so the name starts at 11.
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

bool Win32WindowSystem::Restore(Handle h) {
  return ::ShowWindowAsync(ToHwnd(h), SW_RESTORE) != FALSE;
}

}  // namespace winsys
