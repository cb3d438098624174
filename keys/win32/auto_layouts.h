// The layouts that come back on their own: after the display has changed
// (WM_DISPLAYCHANGE) or the computer has woken (WM_POWERBROADCAST), once
// the windows have settled (SettleWait), by a timer that runs only while
// they settle.
#pragma once

#include <windows.h>

#include <functional>

#include "keys/settle_wait.h"

namespace keys {

class AutoLayouts {
 public:
  // Whether any layout comes back on its own: else nothing is waited for.
  using Wanted = std::function<bool()>;

  // The timer `timer` of `window` is this one's.
  AutoLayouts(HWND window, UINT_PTR timer, winsys::WindowSystem& ws,
              winsys::Clock& clock, Wanted wanted)
      : window_(window),
        timer_(timer),
        wait_(ws, clock),
        wanted_(std::move(wanted)) {}
  ~AutoLayouts() { Stop(); }
  AutoLayouts(const AutoLayouts&) = delete;
  AutoLayouts& operator=(const AutoLayouts&) = delete;

  void DisplayChanged() { StartWaiting(); }
  // A PBT_* event: the wait starts as the computer wakes, and one under
  // way ends as it goes to sleep.
  void PowerEvent(WPARAM event);
  bool IsItsTimer(UINT_PTR timer) const { return timer == timer_; }
  // At its timer: whether the windows have settled, and the layouts for
  // the display there is now are to be restored.
  bool Settled();

 private:
  void StartWaiting();
  void Stop();

  HWND window_;
  UINT_PTR timer_;
  SettleWait wait_;
  Wanted wanted_;
};

}  // namespace keys
