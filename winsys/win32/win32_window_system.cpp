#include "winsys/win32/win32_window_system.h"

#include <windows.h>

#include <cstring>
#include <list>
#include <utility>

#include "base/owned.h"
#include "base/win32/system_function.h"
#include "base/win32/wide.h"
#include "winsys/win32/app_bar_message.h"

namespace winsys {

namespace {

HWND ToHwnd(Handle h) { return reinterpret_cast<HWND>(h); }
Handle ToHandle(HWND hwnd) { return reinterpret_cast<Handle>(hwnd); }
Rect ToRect(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

struct CloseKernelHandle {
  void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using OwnedKernelHandle = base::Owned<HANDLE, CloseKernelHandle>;

// Attributes of DwmGetWindowAttribute, from dwmapi.h.
constexpr DWORD kExtendedFrameBounds = 9;  // DWMWA_EXTENDED_FRAME_BOUNDS
constexpr DWORD kCloaked = 14;             // DWMWA_CLOAKED
constexpr DWORD kVisibleFrameBorderThickness =
    37;  // DWMWA_VISIBLE_FRAME_BORDER_THICKNESS

// One attribute of the window as the desktop window manager keeps it; false
// where it does not report it (Wine answers E_NOTIMPL, Windows 10
// E_INVALIDARG for an attribute of Windows 11). dwmapi is loaded at the
// first question, not at start-up.
bool DwmAttribute(HWND h, DWORD attribute, void* value, DWORD size) {
  using DwmGetWindowAttributeFunction =
      HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
  static const auto get =
      base::LoadSystemFunction<DwmGetWindowAttributeFunction>(
          L"dwmapi.dll", "DwmGetWindowAttribute");
  return get && get(h, attribute, value, size) == S_OK;
}

// The last sub-authority of a SID: the integrity level of a label. Read
// from its documented layout (revision, count, 6-byte authority, then the
// 32-bit sub-authorities), within the bytes the system filled.
std::optional<std::uint32_t> LastSubAuthority(const void* sid,
                                              const unsigned char* begin,
                                              const unsigned char* end) {
  const auto* bytes = static_cast<const unsigned char*>(sid);
  if (bytes < begin || bytes + 8 > end || bytes[1] == 0) return {};
  const unsigned char* last = bytes + 8 + 4 * (bytes[1] - 1);
  if (last + 4 > end) return {};
  std::uint32_t value;
  std::memcpy(&value, last, sizeof value);
  return value;
}

}  // namespace

// The answers still to come, each kept until its callback has run. The
// system hands the callback back only to this thread, while it takes its
// messages.
class PendingAnswers {
 public:
  bool Send(HWND h, UINT message, WPARAM wParam, LPARAM lParam,
            std::function<void()> answered) {
    entries_.push_front(Entry{this, {}, std::move(answered)});
    entries_.front().self = entries_.begin();
    if (::SendMessageCallbackW(h, message, wParam, lParam,
                               &PendingAnswers::Came,
                               reinterpret_cast<ULONG_PTR>(&entries_.front())))
      return true;
    entries_.pop_front();
    return false;
  }

 private:
  struct Entry {
    PendingAnswers* owner;
    std::list<Entry>::iterator self;
    std::function<void()> answered;
  };

  static void CALLBACK Came(HWND, UINT, ULONG_PTR data, LRESULT) {
    Entry* entry = reinterpret_cast<Entry*>(data);
    std::function<void()> answered = std::move(entry->answered);
    entry->owner->entries_.erase(entry->self);
    if (answered) answered();
  }

  std::list<Entry> entries_;
};

Win32WindowSystem::Win32WindowSystem()
    : answers_(std::make_unique<PendingAnswers>()) {}

Win32WindowSystem::~Win32WindowSystem() = default;

Handle Win32WindowSystem::FindWindowOfClass(const char16_t* className,
                                            const char16_t* title) {
  return ToHandle(::FindWindowW(base::Wide(className), base::Wide(title)));
}

Handle Win32WindowSystem::TopWindow() {
  return ToHandle(::GetTopWindow(nullptr));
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
  return ::GetWindowTextW(ToHwnd(h), base::Wide(buffer), size);
}

bool Win32WindowSystem::IsWindow(Handle h) {
  return ::IsWindow(ToHwnd(h)) != FALSE;
}

PositionResult Win32WindowSystem::SetWindowPos(Handle h, int x, int y,
                                               int width, int height,
                                               unsigned flags) {
  if (::SetWindowPos(ToHwnd(h), nullptr, x, y, width, height, flags))
    return PositionResult::kDone;
  return ::GetLastError() == ERROR_ACCESS_DENIED ? PositionResult::kRefused
                                                 : PositionResult::kFailed;
}

bool Win32WindowSystem::SendMessageWithTimeout(Handle h, unsigned message,
                                               std::uintptr_t wParam,
                                               std::intptr_t lParam,
                                               unsigned timeoutMs) {
  DWORD_PTR result = 0;
  return ::SendMessageTimeoutW(ToHwnd(h), message, wParam, lParam,
                               SMTO_ABORTIFHUNG, timeoutMs, &result) != 0;
}

bool Win32WindowSystem::SendMessageWithAnswer(Handle h, unsigned message,
                                              std::uintptr_t wParam,
                                              std::intptr_t lParam,
                                              std::function<void()> answered) {
  return answers_->Send(ToHwnd(h), message, wParam, lParam,
                        std::move(answered));
}

void Win32WindowSystem::DeliverAnswers() {
  // Peeking runs the callbacks of the answers that have come.
  MSG message;
  ::PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
}

bool Win32WindowSystem::TaskbarRect(Rect& rect) {
  APPBARDATA data = {};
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
  if (desktop_ == 0) desktop_ = ToHandle(::GetDesktopWindow());
  return desktop_;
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

std::optional<ShowState> Win32WindowSystem::ShownAs(Handle h) {
  // The bits IsIconic and IsZoomed test, read at once: each is a call to
  // the server under Wine.
  const LONG_PTR style = ::GetWindowLongPtrW(ToHwnd(h), GWL_STYLE);
  if (style & WS_MINIMIZE) return ShowState::kMinimized;
  if (style & WS_MAXIMIZE) return ShowState::kMaximized;
  return std::nullopt;
}

bool Win32WindowSystem::RestoredRect(Handle h, Rect& rect) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  if (!::GetWindowPlacement(ToHwnd(h), &placement)) return false;
  // Wine answers for another program's window with the present rectangle:
  // a minimised or maximised window's tells nothing of its normal one.
  RECT now;
  if (ShownAs(h) && ::GetWindowRect(ToHwnd(h), &now) &&
      ::EqualRect(&now, &placement.rcNormalPosition))
    return false;
  rect = ToRect(placement.rcNormalPosition);
  // A top-level window that is no tool window has it in workspace
  // coordinates: from the corner of its monitor's work area.
  if (::GetWindowLongPtrW(ToHwnd(h), GWL_EXSTYLE) & WS_EX_TOOLWINDOW)
    return true;
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  HMONITOR monitor = ::MonitorFromWindow(ToHwnd(h), MONITOR_DEFAULTTONEAREST);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return true;
  const int dx = info.rcWork.left - info.rcMonitor.left;
  const int dy = info.rcWork.top - info.rcMonitor.top;
  rect = Rect{rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy};
  return true;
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
  RECT r;
  if (!DwmAttribute(ToHwnd(h), kExtendedFrameBounds, &r, sizeof r))
    return false;
  rect = ToRect(r);
  return true;
}

bool Win32WindowSystem::WorkArea(Handle h, Rect& rect) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  HMONITOR monitor = ::MonitorFromWindow(ToHwnd(h), MONITOR_DEFAULTTONEAREST);
  if (!monitor || !::GetMonitorInfoW(monitor, &info)) return false;
  rect = ToRect(info.rcWork);
  return true;
}

bool Win32WindowSystem::OnAMonitor(const Rect& rect) {
  const RECT r{rect.Left, rect.Top, rect.Right, rect.Bottom};
  return ::MonitorFromRect(&r, MONITOR_DEFAULTTONULL) != nullptr;
}

Handle Win32WindowSystem::ForegroundWindow() {
  return ToHandle(::GetForegroundWindow());
}

std::u16string Win32WindowSystem::ProcessName(ProcessId process) {
  const OwnedKernelHandle handle(
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
  if (!handle) return {};
  std::u16string path(MAX_PATH, u'\0');
  DWORD size = static_cast<DWORD>(path.size());
  // Paths may be longer than MAX_PATH; the call says so by failing.
  while (!::QueryFullProcessImageNameW(handle.Get(), 0, base::Wide(path.data()),
                                       &size)) {
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() > 32768)
      return {};
    path.resize(path.size() * 2);
    size = static_cast<DWORD>(path.size());
  }
  path.resize(size);
  const std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string::npos ? path : path.substr(slash + 1);
}

Handle Win32WindowSystem::Owner(Handle h) {
  return ToHandle(::GetWindow(ToHwnd(h), GW_OWNER));
}

bool Win32WindowSystem::HasSizingBorder(Handle h) {
  return (::GetWindowLongPtrW(ToHwnd(h), GWL_STYLE) & WS_THICKFRAME) != 0;
}

namespace {

// How far a window's normal rectangle, which the placement gives in the
// work area's coordinates (but for a tool window), lies from the screen's,
// for a rectangle at `at`.
POINT PlacementOffset(HWND h, POINT at) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  const HMONITOR monitor = ::MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST);
  if ((::GetWindowLongPtrW(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0 ||
      !monitor || !::GetMonitorInfoW(monitor, &info))
    return {0, 0};
  return {info.rcWork.left - info.rcMonitor.left,
          info.rcWork.top - info.rcMonitor.top};
}

}  // namespace

bool Win32WindowSystem::SetRestoredRect(Handle h, const Rect& rect) {
  WINDOWPLACEMENT placement = {};
  placement.length = sizeof placement;
  if (!::GetWindowPlacement(ToHwnd(h), &placement)) return false;
  const POINT offset = PlacementOffset(ToHwnd(h), {rect.Left, rect.Top});
  placement.rcNormalPosition = {rect.Left - offset.x, rect.Top - offset.y,
                                rect.Right - offset.x, rect.Bottom - offset.y};
  // Its state as it is: a minimised one stays so, without activation.
  if (placement.showCmd == SW_SHOWMINIMIZED)
    placement.showCmd = SW_SHOWMINNOACTIVE;
  return ::SetWindowPlacement(ToHwnd(h), &placement) != FALSE;
}

bool Win32WindowSystem::Restore(Handle h) {
  return ::ShowWindowAsync(ToHwnd(h), SW_RESTORE) != FALSE;
}

bool Win32WindowSystem::ShowAs(Handle h, ShowState state) {
  return ::ShowWindowAsync(ToHwnd(h), state == ShowState::kMinimized
                                          ? SW_SHOWMINNOACTIVE
                                          : SW_SHOWMAXIMIZED) != FALSE;
}

bool Win32WindowSystem::IsCloaked(Handle h) {
  DWORD cloaked = 0;
  return DwmAttribute(ToHwnd(h), kCloaked, &cloaked, sizeof cloaked) &&
         cloaked != 0;
}

int Win32WindowSystem::VisibleFrameBorder(Handle h) {
  UINT thickness = 0;
  if (!DwmAttribute(ToHwnd(h), kVisibleFrameBorderThickness, &thickness,
                    sizeof thickness))
    return 0;
  return static_cast<int>(thickness);
}

std::u16string Win32WindowSystem::ClassName(Handle h) {
  // A class name has at most 256 characters.
  char16_t name[257];
  const int length = ::GetClassNameW(ToHwnd(h), base::Wide(name), 257);
  return std::u16string(name, length > 0 ? length : 0);
}

Handle Win32WindowSystem::FindChildOfClass(Handle parent,
                                           const char16_t* className) {
  // A null parent would search the top-level windows instead.
  if (parent == 0) return 0;
  return ToHandle(
      ::FindWindowExW(ToHwnd(parent), nullptr, base::Wide(className), nullptr));
}

std::optional<std::uint32_t> Win32WindowSystem::IntegrityLevel(
    ProcessId process) {
  if (process != ::GetCurrentProcessId()) return ReadIntegrityLevel(process);
  if (!ownLevel_) ownLevel_ = ReadIntegrityLevel(process);
  return *ownLevel_;
}

std::optional<std::uint32_t> Win32WindowSystem::ReadIntegrityLevel(
    ProcessId process) {
  // advapi32 at the first question, as dwmapi; neither call waits for the
  // process, and the limited right is granted even for a program with
  // higher rights started by the same user.
  using OpenProcessTokenFunction = BOOL(WINAPI*)(HANDLE, DWORD, PHANDLE);
  using GetTokenInformationFunction =
      BOOL(WINAPI*)(HANDLE, TOKEN_INFORMATION_CLASS, LPVOID, DWORD, PDWORD);
  static const auto openToken =
      base::LoadSystemFunction<OpenProcessTokenFunction>(L"advapi32.dll",
                                                         "OpenProcessToken");
  static const auto tokenInformation =
      base::LoadSystemFunction<GetTokenInformationFunction>(
          L"advapi32.dll", "GetTokenInformation");
  if (!openToken || !tokenInformation) return {};
  const OwnedKernelHandle handle(
      ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
  if (!handle) return {};
  HANDLE token = nullptr;
  if (!openToken(handle.Get(), TOKEN_QUERY, &token)) return {};
  const OwnedKernelHandle ownedToken(token);
  // The label and the SID it points to, which follows it.
  alignas(TOKEN_MANDATORY_LABEL) unsigned char
      buffer[sizeof(TOKEN_MANDATORY_LABEL) + SECURITY_MAX_SID_SIZE];
  DWORD filled = 0;
  if (!tokenInformation(token, TokenIntegrityLevel, buffer, sizeof buffer,
                        &filled) ||
      filled > sizeof buffer)
    return {};
  const auto* label = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer);
  return LastSubAuthority(label->Label.Sid, buffer, buffer + filled);
}

unsigned Win32WindowSystem::MonitorDpi(Handle h) {
  // shcore (Windows 8.1 and later) at the first question.
  using GetDpiForMonitorFunction =
      HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  static const auto getDpi = base::LoadSystemFunction<GetDpiForMonitorFunction>(
      L"shcore.dll", "GetDpiForMonitor");
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI
  const HMONITOR monitor =
      ::MonitorFromWindow(ToHwnd(h), MONITOR_DEFAULTTONEAREST);
  UINT x = 0, y = 0;
  if (!getDpi || !monitor || getDpi(monitor, kEffectiveDpi, &x, &y) != S_OK)
    return 0;
  return x;
}

namespace {

// EnumDisplayMonitors' callback: adds the monitor to the list, the primary
// first.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM list) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (::GetMonitorInfoW(monitor, &info)) {
    auto& into = *reinterpret_cast<std::vector<Monitor>*>(list);
    const Monitor found{ToRect(info.rcMonitor), ToRect(info.rcWork)};
    if (info.dwFlags & MONITORINFOF_PRIMARY)
      into.insert(into.begin(), found);
    else
      into.push_back(found);
  }
  return TRUE;
}

}  // namespace

std::vector<Monitor> Win32WindowSystem::Monitors() {
  std::vector<Monitor> monitors;
  ::EnumDisplayMonitors(nullptr, nullptr, AddMonitor,
                        reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

}  // namespace winsys
