#include "core/sizing/apply_size.h"

namespace sizing {

namespace {

// Tells h its client area, waiting at most `limitMs` for the handling.
void NotifyClientArea(winsys::WindowSystem& ws, winsys::Handle h,
                      unsigned limitMs) {
  if (const std::optional<SizeNotification> notification =
          ClientAreaNotification(ws, h))
    ws.SendMessageWithTimeout(h, winsys::kWmSize, notification->kind,
                              notification->packed, limitMs);
}

}  // namespace

std::optional<SizeNotification> ClientAreaNotification(winsys::WindowSystem& ws,
                                                       winsys::Handle h) {
  winsys::Rect client;
  if (!ws.GetClientRect(h, client)) return {};
  const base::Size size = base::SizeOf(client);
  const std::uint32_t packed =
      (static_cast<std::uint32_t>(size.width) & 0xFFFFu) |
      (static_cast<std::uint32_t>(size.height) << 16);
  const std::optional<winsys::ShowState> shown = ws.ShownAs(h);
  const std::uintptr_t kind = !shown ? winsys::kSizeRestored
                              : *shown == winsys::ShowState::kMinimized
                                  ? winsys::kSizeMinimized
                                  : winsys::kSizeMaximized;
  return SizeNotification{kind, static_cast<std::intptr_t>(packed)};
}

ResizeOutcome SetWindowSize(winsys::WindowSystem& ws, winsys::Handle h,
                            base::Size size, const ResizeWaits& waits) {
  const bool answers =
      ws.SendMessageWithTimeout(h, winsys::kWmNull, 0, 0, waits.probeMs);
  unsigned flags =
      winsys::kSwpNoMove | winsys::kSwpNoZOrder | winsys::kSwpNoActivate;
  // A queued resize is made once the program answers; what is sent after
  // it is handled after it.
  if (!answers) flags |= winsys::kSwpAsyncWindowPos;
  const winsys::PositionResult result =
      ws.SetWindowPos(h, 0, 0, size.width, size.height, flags);
  if (result == winsys::PositionResult::kRefused)
    return ResizeOutcome::kRefused;
  if (answers) {
    NotifyClientArea(ws, h, waits.notifyMs);
  } else {
    // Measured only once the resize is made: a client area read before
    // would be the old one.
    const unsigned notifyMs = waits.notifyMs;
    ws.SendMessageWithAnswer(h, winsys::kWmNull, 0, 0, [&ws, h, notifyMs] {
      NotifyClientArea(ws, h, notifyMs);
    });
  }
  if (!ws.IsWindow(h)) return ResizeOutcome::kGone;
  if (result != winsys::PositionResult::kDone) return ResizeOutcome::kRefused;
  return answers ? ResizeOutcome::kApplied : ResizeOutcome::kQueued;
}

}  // namespace sizing
