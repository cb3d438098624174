#include "keys/window_place.h"

#include "base/size.h"

namespace keys {

namespace {

using selection::WindowState;

}  // namespace

sizing::ResizeOutcome QueuePlace(winsys::WindowSystem& ws,
                                 const WindowPlace& place) {
  const winsys::Handle h = place.window;
  if (!ws.IsWindow(h)) return sizing::ResizeOutcome::kGone;
  // Sized in its normal state, as a restore gives it; each of these is
  // made by its program in the order it was queued.
  if (selection::StateOf(ws, h) != WindowState::kNormal) ws.Restore(h);
  const winsys::Rect& r = place.rect;
  const winsys::PositionResult moved =
      ws.SetWindowPos(h, r.Left, r.Top, base::Width(r), base::Height(r),
                      winsys::kSwpNoZOrder | winsys::kSwpNoActivate |
                          winsys::kSwpAsyncWindowPos);
  if (moved == winsys::PositionResult::kRefused)
    return sizing::ResizeOutcome::kRefused;
  if (moved != winsys::PositionResult::kDone || !ws.IsWindow(h))
    return sizing::ResizeOutcome::kGone;
  if (place.state != WindowState::kNormal)
    ws.ShowAs(h, place.state == WindowState::kMaximized
                     ? winsys::ShowState::kMaximized
                     : winsys::ShowState::kMinimized);
  return sizing::ResizeOutcome::kApplied;
}

bool HasPlace(winsys::WindowSystem& ws, const WindowPlace& place,
              winsys::Rect& got) {
  if (!ws.GetWindowRect(place.window, got)) return false;
  const WindowState state = selection::StateOf(ws, place.window);
  if (state != place.state) return false;
  // A minimised or maximised window's own rectangle is the state's; the
  // one it is restored to is read where the system tells it.
  if (state == WindowState::kNormal) return got == place.rect;
  winsys::Rect restored;
  return !ws.RestoredRect(place.window, restored) || restored == place.rect;
}

}  // namespace keys
