#include "core/sizing/awaited_resize.h"

#include <algorithm>
#include <memory>

namespace sizing {

Awaited SendAndAwait(winsys::WindowSystem& ws, winsys::Handle h,
                     unsigned message, std::uintptr_t wParam,
                     std::intptr_t lParam, const Deadline& deadline) {
  // Shared with the callback, which may come after this wait has ended.
  const auto answered = std::make_shared<bool>(false);
  if (!ws.SendMessageWithAnswer(h, message, wParam, lParam,
                                [answered] { *answered = true; }))
    return Awaited::kNotSent;
  ws.DeliverAnswers();
  while (!*answered) {
    const std::uint64_t now = deadline.clock.NowMs();
    if (now >= deadline.deadlineMs) return Awaited::kTimedOut;
    const auto left = static_cast<unsigned>(
        std::min<std::uint64_t>(kAnswerPollMs, deadline.deadlineMs - now));
    if (!deadline.clock.Wait(left)) {
      // The answer may have come with what cut the wait short (a key
      // pressed just as the program answered): then the resize is made.
      ws.DeliverAnswers();
      return *answered ? Awaited::kAnswered : Awaited::kInterrupted;
    }
    ws.DeliverAnswers();
  }
  return Awaited::kAnswered;
}

ResizeOutcome ResizeAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                            const std::optional<winsys::Point>& corner,
                            base::Size size, const Deadline& deadline) {
  unsigned flags = winsys::kSwpNoZOrder | winsys::kSwpNoActivate |
                   winsys::kSwpAsyncWindowPos;
  if (!corner) flags |= winsys::kSwpNoMove;
  const winsys::PositionResult result =
      ws.SetWindowPos(h, corner ? corner->X : 0, corner ? corner->Y : 0,
                      size.width, size.height, flags);
  if (result == winsys::PositionResult::kRefused)
    return ResizeOutcome::kRefused;
  if (!ws.IsWindow(h)) return ResizeOutcome::kGone;
  if (result != winsys::PositionResult::kDone) return ResizeOutcome::kRefused;
  // Handled after the queued resize: its answer proves the resize made.
  switch (SendAndAwait(ws, h, winsys::kWmNull, 0, 0, deadline)) {
    case Awaited::kAnswered:
      return ws.IsWindow(h) ? ResizeOutcome::kApplied : ResizeOutcome::kGone;
    // A window that closed meanwhile is gone, whether the wait ran out or
    // was cut short: no answer may ever come for it.
    case Awaited::kTimedOut:
      return ws.IsWindow(h) ? ResizeOutcome::kQueued : ResizeOutcome::kGone;
    case Awaited::kInterrupted:
      return ws.IsWindow(h) ? ResizeOutcome::kInterrupted
                            : ResizeOutcome::kGone;
    case Awaited::kNotSent:
      break;
  }
  return ResizeOutcome::kGone;
}

Awaited NotifyAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                      const Deadline& deadline) {
  const std::optional<SizeNotification> notification =
      ClientAreaNotification(ws, h);
  if (!notification) return Awaited::kNotSent;
  return SendAndAwait(ws, h, winsys::kWmSize, notification->kind,
                      notification->packed, deadline);
}

}  // namespace sizing
