// The cheapest program that does what sizer-keys does for a key: a hidden
// window, the same icon in the notification area, the same twenty keys, and
// on a key SetWindowPos on the window in the foreground; with "rule", also
// an out-of-context WinEvent hook for windows as they open, and
// SetWindowPos on each of the rule's title that it hears of, then again
// whenever its size is found changed within 3 s, looked at every 10 ms as
// Wine tells of no change. sizer-keys' benchmark measures against it; it
// reads no settings file and waits for nothing but its messages.
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "keys_bench_presets.h"

namespace {

constexpr UINT kIconMessage = WM_APP + 1;
constexpr UINT_PTR kLookTimer = 1;
constexpr UINT kLookEveryMs = 10;
constexpr ULONGLONG kWatchMs = 3000;

// The last window sized for the rule, watched until then.
HWND watched = nullptr;
ULONGLONG watchedUntil = 0;
HWND ownWindow = nullptr;

void SizeForTheRule(HWND window) {
  ::SetWindowPos(window, nullptr, 0, 0, bench::kRuleWidth, bench::kRuleHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void LookAtTheWatched() {
  RECT rect;
  if (!watched || ::GetTickCount64() >= watchedUntil ||
      !::GetWindowRect(watched, &rect)) {
    watched = nullptr;
    ::KillTimer(ownWindow, kLookTimer);
    return;
  }
  if (rect.right - rect.left != bench::kRuleWidth ||
      rect.bottom - rect.top != bench::kRuleHeight)
    SizeForTheRule(watched);
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam,
                           LPARAM lParam) {
  switch (message) {
    case WM_HOTKEY: {
      const auto& preset = bench::kKeysBenchPresets[wParam];
      if (HWND front = ::GetForegroundWindow())
        ::SetWindowPos(front, nullptr, 0, 0, preset.width, preset.height,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_TIMER:
      LookAtTheWatched();
      return 0;
    case WM_DESTROY: {
      NOTIFYICONDATAW icon = {};
      icon.cbSize = sizeof icon;
      icon.hWnd = window;
      ::Shell_NotifyIconW(NIM_DELETE, &icon);
      ::PostQuitMessage(0);
      return 0;
    }
  }
  return ::DefWindowProcW(window, message, wParam, lParam);
}

// The events sizer-keys listens to for its rules.
void CALLBACK OnWindowEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object,
                            LONG child, DWORD, DWORD) {
  if (!window || object != OBJID_WINDOW || child != CHILDID_SELF ||
      ::GetAncestor(window, GA_ROOT) != window)
    return;
  wchar_t title[64];
  if (::GetWindowTextW(window, title, 64) > 0 &&
      lstrcmpW(title, bench::kRuleTitle) == 0) {
    SizeForTheRule(window);
    watched = window;
    watchedUntil = ::GetTickCount64() + kWatchMs;
    ::SetTimer(ownWindow, kLookTimer, kLookEveryMs, nullptr);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, wchar_t* arguments, int) {
  WNDCLASSW windowClass = {};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = bench::kBareKeysClass;
  ::RegisterClassW(&windowClass);
  HWND window =
      ::CreateWindowExW(WS_EX_TOOLWINDOW, bench::kBareKeysClass, L"", WS_POPUP,
                        0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  ownWindow = window;
  int id = 0;
  for (const auto& preset : bench::kKeysBenchPresets)
    ::RegisterHotKey(window, id++, bench::kKeysBenchModifiers | MOD_NOREPEAT,
                     preset.virtualKey);
  NOTIFYICONDATAW icon = {};
  icon.cbSize = sizeof icon;
  icon.hWnd = window;
  icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
  icon.uCallbackMessage = kIconMessage;
  icon.hIcon = ::LoadIconW(instance, L"MAINICON");
  lstrcpyW(icon.szTip, L"bare-keys");
  ::Shell_NotifyIconW(NIM_ADD, &icon);
  if (lstrcmpW(arguments, L"rule") == 0)
    ::SetWinEventHook(EVENT_OBJECT_CREATE, EVENT_OBJECT_SHOW, nullptr,
                      OnWindowEvent, 0, 0,
                      WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
  ::SetWindowTextW(window, bench::kBareKeysReadyTitle);
  MSG message;
  while (::GetMessageW(&message, nullptr, 0, 0) > 0)
    ::DispatchMessageW(&message);
  return 0;
}
