#include "winsys/win32_window_system.h"

#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace winsys {

namespace {

HWND ToHwnd(Handle h) { return reinterpret_cast<HWND>(h); }
Handle ToHandle(HWND hwnd) { return reinterpret_cast<Handle>(hwnd); }
// char16_t and wchar_t are both UTF-16 units on Windows.
const wchar_t* Wide(const char16_t* text) {
  return reinterpret_cast<const wchar_t*>(text);
}

}  // namespace

Handle Win32WindowSystem::FindWindowOfClass(const char16_t* className,
                                            const char16_t* title) {
  return ToHandle(::FindWindowW(Wide(className), Wide(title)));
}

Handle Win32WindowSystem::GetWindow(Handle h, Relation relation) {
  return ToHandle(::GetWindow(ToHwnd(h), static_cast<UINT>(relation)));
}

ProcessId Win32WindowSystem::WindowProcessId(Handle h) {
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
  return ::GetWindowTextW(ToHwnd(h), reinterpret_cast<wchar_t*>(buffer), size);
}

bool Win32WindowSystem::IsWindow(Handle h) {
  return ::IsWindow(ToHwnd(h)) != FALSE;
}

bool Win32WindowSystem::SetWindowPos(Handle h, int x, int y, int width,
                                     int height, unsigned flags) {
  return ::SetWindowPos(ToHwnd(h), nullptr, x, y, width, height, flags) !=
         FALSE;
}

bool Win32WindowSystem::SendMessageWithTimeout(Handle h, unsigned message,
                                               std::uintptr_t wParam,
                                               std::intptr_t lParam,
                                               unsigned timeoutMs) {
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutW(ToHwnd(h), message, wParam, lParam,
                               SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

bool Win32WindowSystem::TaskbarRect(Rect& rect) {
  APPBARDATA data = {};
  data.cbSize = sizeof(data);
  if (::SHAppBarMessage(ABM_GETTASKBARPOS, &data) == 0) return false;
  rect = Rect{data.rc.left, data.rc.top, data.rc.right, data.rc.bottom};
  return true;
}

bool Win32WindowSystem::GetWindowRect(Handle h, Rect& rect) {
  RECT r;
  if (!::GetWindowRect(ToHwnd(h), &r)) return false;
  rect = Rect{r.left, r.top, r.right, r.bottom};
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

}  // namespace winsys
