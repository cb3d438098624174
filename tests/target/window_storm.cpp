#include "window_storm.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

namespace bench {

namespace {

constexpr wchar_t kMarkedClass[] = L"BenchStormMarked";
constexpr wchar_t kPlainClass[] = L"BenchStormPlain";

// What one window went through: each resize it received, and each size
// notification another program sent it, as a resizing program sends one
// per resize. A second resize to the same size changes nothing the system
// reports (it takes it for no move and no size), but its notice still
// comes.
struct Sizes {
  SIZE last{};
  long resizes = 0;
  long notices = 0;
  ULONGLONG firstResizeAt = 0;
  int inPositionChange = 0;  // the system's own WM_SIZE comes in there
};

LRESULT CALLBACK StormProcedure(HWND window, UINT message, WPARAM wParam,
                                LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* sizes = static_cast<Sizes*>(create->lpCreateParams);
    sizes->last = SIZE{create->cx, create->cy};
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(sizes));
  }
  auto* sizes =
      reinterpret_cast<Sizes*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (sizes && message == WM_SIZE && sizes->inPositionChange == 0 &&
      InSendMessageEx(nullptr) != ISMEX_NOSEND)
    ++sizes->notices;
  if (sizes && message == WM_WINDOWPOSCHANGED) {
    const auto* pos = reinterpret_cast<WINDOWPOS*>(lParam);
    if (!(pos->flags & SWP_NOSIZE)) {
      sizes->last = SIZE{pos->cx, pos->cy};
      if (sizes->resizes++ == 0) sizes->firstResizeAt = GetTickCount64();
    }
    ++sizes->inPositionChange;
    const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
    --sizes->inPositionChange;
    return result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Register(const wchar_t* name) {
  WNDCLASSEXW windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = StormProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);  // fails harmlessly on a second storm
}

struct Standing {
  HWND window;
  bool marked;
  ULONGLONG openedAt;
  ULONGLONG closeAt;
  std::unique_ptr<Sizes> sizes;
};

}  // namespace

WindowStorm::~WindowStorm() {
  StormOutcome outcome;
  Wait(INFINITE, outcome);
}

bool WindowStorm::Start(const StormPlan& plan) {
  if (thread_) return false;
  Register(kMarkedClass);
  Register(kPlainClass);
  plan_ = plan;
  for (auto* counter : {&opened_, &markedOnce_, &markedNever_, &markedWrong_,
                        &markedMore_, &plainTouched_, &slowestMs_})
    *counter = 0;
  thread_ = KernelHandle(CreateThread(nullptr, 0, Run, this, 0, nullptr));
  return static_cast<bool>(thread_);
}

bool WindowStorm::Wait(DWORD limitMs, StormOutcome& outcome) {
  const bool ended =
      !thread_ || WaitForSingleObject(thread_.Get(), limitMs) != WAIT_TIMEOUT;
  if (ended) thread_ = KernelHandle();
  outcome = StormOutcome{opened_,     markedOnce_,   markedNever_, markedWrong_,
                         markedMore_, plainTouched_, slowestMs_};
  return ended;
}

DWORD WINAPI WindowStorm::Run(void* storm) {
  static_cast<WindowStorm*>(storm)->Blow();
  return 0;
}

void WindowStorm::Blow() {
  std::deque<Standing> standing;
  const ULONGLONG start = GetTickCount64();
  long next = 0;
  const auto close = [&] {
    Standing& oldest = standing.front();
    // Read before it goes: whatever came to it has been handled.
    const Sizes& sizes = *oldest.sizes;
    if (oldest.marked && sizes.resizes > 0) {
      const long took =
          static_cast<long>(sizes.firstResizeAt - oldest.openedAt);
      if (took > slowestMs_) slowestMs_ = took;
    }
    const long received = std::max(sizes.resizes, sizes.notices);
    if (!oldest.marked) {
      if (received > 0) ++plainTouched_;
    } else if (received == 0) {
      ++markedNever_;
    } else if (received > 1) {
      ++markedMore_;
    } else if (sizes.last.cx == plan_.sized.cx &&
               sizes.last.cy == plan_.sized.cy) {
      ++markedOnce_;
    } else {
      ++markedWrong_;
    }
    DestroyWindow(oldest.window);
    standing.pop_front();
  };
  MSG message;
  while (next < plan_.count || !standing.empty()) {
    // What came for the windows is handled before any of them closes, a
    // resize queued just in time included.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    const ULONGLONG now = GetTickCount64();
    if (!standing.empty() && standing.front().closeAt <= now) {
      close();
      continue;
    }
    const ULONGLONG openAt = start + next * plan_.periodMs;
    if (next < plan_.count && openAt <= now) {
      const bool marked = next % plan_.every == 0;
      auto sizes = std::make_unique<Sizes>();
      const std::wstring title = L"Буря " + std::to_wstring(next);
      const HWND window = CreateWindowExW(
          WS_EX_NOACTIVATE, marked ? kMarkedClass : kPlainClass, title.c_str(),
          WS_OVERLAPPEDWINDOW, plan_.bounds.left, plan_.bounds.top,
          plan_.bounds.right, plan_.bounds.bottom, nullptr, nullptr,
          GetModuleHandleW(nullptr), sizes.get());
      ++next;
      if (window == nullptr) continue;
      ShowWindow(window, SW_SHOWNOACTIVATE);
      standing.push_back(
          {window, marked, now, now + plan_.lifeMs, std::move(sizes)});
      ++opened_;
      continue;
    }
    ULONGLONG due = standing.empty() ? openAt : standing.front().closeAt;
    if (next < plan_.count && openAt < due) due = openAt;
    MsgWaitForMultipleObjects(0, nullptr, FALSE,
                              static_cast<DWORD>(due > now ? due - now : 0),
                              QS_ALLINPUT);
  }
}

}  // namespace bench
