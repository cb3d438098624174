#include "core/sizing/apply_size.h"

#include "core/sizing/number_rule.h"

namespace sizing {

namespace {

ResizeOutcome Resize(winsys::WindowSystem& ws, winsys::Handle h,
                     const winsys::Point* place, Size size,
                     const ResizeWaits& waits) {
  const bool answers =
      ws.SendMessageWithTimeout(h, winsys::kWmNull, 0, 0, waits.probeMs);
  unsigned flags = winsys::kSwpNoZOrder | winsys::kSwpNoActivate;
  if (!place) flags |= winsys::kSwpNoMove;
  // A queued resize takes effect once the program answers, ahead of the
  // notification sent below.
  const bool queued = !answers || waits.queueAlways;
  if (queued) flags |= winsys::kSwpAsyncWindowPos;
  const winsys::PositionResult result =
      ws.SetWindowPos(h, place ? place->X : 0, place ? place->Y : 0, size.width,
                      size.height, flags);
  if (result == winsys::PositionResult::kRefused)
    return ResizeOutcome::kRefused;
  const std::uint32_t packed =
      (static_cast<std::uint32_t>(size.width) & 0xFFFFu) |
      (static_cast<std::uint32_t>(size.height) << 16);
  const bool notified = ws.SendMessageWithTimeout(
      h, winsys::kWmSize, winsys::kSizeRestored,
      static_cast<std::intptr_t>(packed), waits.notifyMs);
  if (!ws.IsWindow(h)) return ResizeOutcome::kGone;
  if (result != winsys::PositionResult::kDone) return ResizeOutcome::kRefused;
  return !queued || notified ? ResizeOutcome::kApplied : ResizeOutcome::kQueued;
}

}  // namespace

std::int32_t GetTaskbarHeight(winsys::WindowSystem& ws) {
  winsys::Rect taskbar;
  if (!ws.TaskbarRect(taskbar)) return 0;
  return Height(taskbar);
}

bool CanResize(winsys::WindowSystem& ws, winsys::Handle h) {
  return h != 0 && ws.IsWindow(h) && ws.IsWindowVisible(h);
}

std::optional<Size> RequestedSize(winsys::WindowSystem& ws,
                                  std::u16string_view width,
                                  std::u16string_view height,
                                  bool lessTaskbar) {
  Size size;
  if (!ParseSizeValue(width, size.width)) return {};
  if (!ParseSizeValue(height, size.height)) return {};
  if (lessTaskbar)
    size.height = WrappingSubtract(size.height, GetTaskbarHeight(ws));
  return size;
}

ResizeOutcome SetWindowSize(winsys::WindowSystem& ws, winsys::Handle h,
                            Size size, const ResizeWaits& waits) {
  return Resize(ws, h, nullptr, size, waits);
}

ResizeOutcome SetWindowBounds(winsys::WindowSystem& ws, winsys::Handle h,
                              winsys::Point place, Size size,
                              const ResizeWaits& waits) {
  return Resize(ws, h, &place, size, waits);
}

}  // namespace sizing
