#include "target_windows.h"

#include <commctrl.h>

#include "win32_fields.h"

namespace bench {

namespace {

constexpr wchar_t kWindowClass[] = L"BenchTargetWindow";
// The window's own limits and manners, kept with it as properties.
constexpr wchar_t kMaxWidth[] = L"BenchMaxWidth";
constexpr wchar_t kMaxHeight[] = L"BenchMaxHeight";
constexpr wchar_t kCloseWhenAsked[] = L"BenchCloseWhenAsked";
constexpr wchar_t kStallWhenReached[] = L"BenchStallWhenReached";
// Its own size, which it puts back, and how long after a change it fights.
constexpr wchar_t kOwnWidth[] = L"BenchOwnWidth";
constexpr wchar_t kOwnHeight[] = L"BenchOwnHeight";
constexpr wchar_t kFightsMs[] = L"BenchFightsMs";
constexpr wchar_t kPuttingBack[] = L"BenchPuttingBack";
// Its timers: one for each put-back after it shows, and the fight's.
constexpr UINT_PTR kPutBackTimer = 0xB0;
constexpr UINT_PTR kFightTimer = 0xBF;

// The id stays 0 for a handle that names no window, so a window already destroyed counts as not
// ours.
bool IsOurs(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return process == GetCurrentProcessId();
}

// A property that was never set reads as 0, so 0 means "not set" and a value worth keeping must be
// non-zero.
int Property(HWND window, const wchar_t* name) {
  return static_cast<int>(reinterpret_cast<INT_PTR>(GetPropW(window, name)));
}

// The number itself is stored in place of a handle, so nothing is allocated and removing the
// property frees nothing.
bool SetProperty(HWND window, const wchar_t* name, int value) {
  return IsOurs(window) &&
         SetPropW(window, name,
                  reinterpret_cast<HANDLE>(static_cast<INT_PTR>(value)));
}

// As a program that restores its last size: where it stands, without
// taking the focus.
void PutBackOwnSize(HWND window, EventLog& log) {
  log.Record(window, "puts-back");
  SetProperty(window, kPuttingBack, 1);
  SetWindowPos(window, nullptr, 0, 0, Property(window, kOwnWidth),
               Property(window, kOwnHeight),
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RemovePropW(window, kPuttingBack);
}

}  // namespace

TargetWindows::TargetWindows(EventLog& log) : log_(log) {}

const wchar_t* TargetWindows::OwnClass(const wchar_t* name) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &windowClass))
    return name;
  windowClass.lpfnWndProc = &TargetWindows::WindowProc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
  return name;
}

HWND TargetWindows::Open(const WindowRequest& request) {
  const DWORD frame = request.popup
                          ? WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME
                          : WS_OVERLAPPEDWINDOW;
  const DWORD style =
      request.fixedSize ? frame & ~(WS_THICKFRAME | WS_MAXIMIZEBOX) : frame;
  const int left = request.placed ? request.bounds.left : CW_USEDEFAULT;
  const int top = request.placed ? request.bounds.top : CW_USEDEFAULT;
  const int width = request.placed ? request.bounds.right : 400;
  const int height = request.placed ? request.bounds.bottom : 300;
  const wchar_t* const windowClass =
      request.className.empty() ? kWindowClass : request.className.c_str();
  const auto create = [&] {
    return CreateWindowExW(0, OwnClass(windowClass), request.title.c_str(),
                           style, left, top, width, height, request.owner,
                           nullptr, GetModuleHandleW(nullptr), &log_);
  };
  // Wine on a loaded machine has been seen to refuse a window for a while,
  // most likely until its desktop has started; the tests are about the other
  // program, not about this helper's window. Each try makes sure of the class
  // and clears the last error, so that a refusal reports its own cause.
  HWND window = nullptr;
  for (int attempt = 0; window == nullptr && attempt < 20; ++attempt) {
    if (attempt > 0) Sleep(100);
    SetLastError(0);
    window = create();
  }
  if (window == nullptr) return nullptr;
  log_.Track(window);
  if (!request.putsBackMs.empty() || request.fightsMs > 0) {
    RECT own;
    GetWindowRect(window, &own);
    SetProperty(window, kOwnWidth, own.right - own.left);
    SetProperty(window, kOwnHeight, own.bottom - own.top);
    SetProperty(window, kFightsMs, request.fightsMs);
  }
  if (request.visible) {
    ShowWindow(window, request.activate ? SW_SHOW : SW_SHOWNOACTIVATE);
    UpdateWindow(window);
  }
  for (std::size_t i = 0; i < request.putsBackMs.size(); ++i)
    SetTimer(window, kPutBackTimer + i,
             static_cast<UINT>(request.putsBackMs[i]), nullptr);
  return window;
}

// For a child window the menu argument carries its control id, so controls get 1000, 1001 and so
// on across all parents, and a failed creation uses up a number too.
HWND TargetWindows::AddControl(HWND parent, ControlKind kind,
                               const RECT& bounds, const std::wstring& text) {
  const bool button = kind == ControlKind::Button;
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                      (button ? BS_PUSHBUTTON : WS_BORDER | ES_AUTOHSCROLL);
  return CreateWindowExW(
      0, button ? L"Button" : L"Edit", text.c_str(), style, bounds.left,
      bounds.top, bounds.right, bounds.bottom, parent,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextControlId_++)),
      GetModuleHandleW(nullptr), nullptr);
}

HWND TargetWindows::AddChild(HWND parent, const std::wstring& className,
                             const RECT& bounds) {
  return CreateWindowExW(0, OwnClass(className.c_str()), L"",
                         WS_CHILD | WS_VISIBLE, bounds.left, bounds.top,
                         bounds.right, bounds.bottom, parent, nullptr,
                         GetModuleHandleW(nullptr), &log_);
}

// DestroyWindow works only on the thread that created the window, so this must run on the thread
// that opened it.
bool TargetWindows::Close(HWND window) {
  return IsOurs(window) && DestroyWindow(window);
}

bool TargetWindows::LimitSize(HWND window, int width, int height) {
  return SetProperty(window, kMaxWidth, width) &&
         SetProperty(window, kMaxHeight, height);
}

bool TargetWindows::CloseWhenAsked(HWND window) {
  return SetProperty(window, kCloseWhenAsked, 1);
}

bool TargetWindows::StallWhenReached(HWND window, int ms) {
  return SetProperty(window, kStallWhenReached, ms);
}

HWND TargetWindows::CreateTooltip() {
  // Makes sure the tooltip class is registered before a window of it is created; repeating the
  // call does no harm.
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  return CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                         WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

LRESULT CALLBACK TargetWindows::WindowProc(HWND window, UINT message,
                                           WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* log =
      reinterpret_cast<EventLog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (log == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Sent, notified or called back from another thread, or made by the
  // system on behalf of one (a queued resize), before it is handled.
  if (const int stallMs = Property(window, kStallWhenReached);
      stallMs > 0 && InSendMessageEx(nullptr) != ISMEX_NOSEND) {
    RemovePropW(window, kStallWhenReached);
    log->Record(window, "stalled:" + FormatHex(message));
    Sleep(static_cast<DWORD>(stallMs));
  }
  switch (message) {
    case WM_TIMER:
      if (wParam >= kPutBackTimer && wParam <= kFightTimer) {
        KillTimer(window, wParam);
        PutBackOwnSize(window, *log);
        return 0;
      }
      break;
    case WM_WINDOWPOSCHANGED: {
      // Not passed on: the system would answer it with a WM_SIZE of its own,
      // and then a size notification in the log would prove nothing about
      // who sent it.
      const auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
      if (const int fightsMs = Property(window, kFightsMs);
          fightsMs > 0 && !Property(window, kPuttingBack) &&
          !(pos->flags & SWP_NOSIZE) &&
          (pos->cx != Property(window, kOwnWidth) ||
           pos->cy != Property(window, kOwnHeight)))
        SetTimer(window, kFightTimer, static_cast<UINT>(fightsMs), nullptr);
      log->Record(window, "poschanged:" + std::to_string(pos->x) + ":" +
                              std::to_string(pos->y) + ":" +
                              std::to_string(pos->cx) + ":" +
                              std::to_string(pos->cy) + ":" +
                              FormatHex(pos->flags));
      return 0;
    }
    case WM_SIZE:
      log->Record(window, "size:" + std::to_string(wParam) + ":" +
                              std::to_string(LOWORD(lParam)) + ":" +
                              std::to_string(HIWORD(lParam)));
      return 0;
    case WM_GETMINMAXINFO:
      if (const int width = Property(window, kMaxWidth)) {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMaxTrackSize = POINT{width, Property(window, kMaxHeight)};
        return 0;
      }
      break;
    case WM_NULL:
      if (Property(window, kCloseWhenAsked)) {
        DestroyWindow(window);
        return 0;
      }
      break;
    case WM_HOTKEY:
      log->Record(window, "hotkey:" + std::to_string(wParam));
      return 0;
    case WM_ACTIVATE:
      log->Record(window, "activate:" + std::to_string(LOWORD(wParam)));
      break;
    case WM_NCDESTROY:
      log->Forget(window);
      RemovePropW(window, kMaxWidth);
      RemovePropW(window, kMaxHeight);
      RemovePropW(window, kCloseWhenAsked);
      RemovePropW(window, kStallWhenReached);
      RemovePropW(window, kOwnWidth);
      RemovePropW(window, kOwnHeight);
      RemovePropW(window, kFightsMs);
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace bench
