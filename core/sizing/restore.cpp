#include "core/sizing/restore.h"

#include <algorithm>

namespace sizing {

RestoreOutcome RestoreAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                              const Deadline& deadline) {
  const auto inState = [&] { return ws.IsMinimized(h) || ws.IsMaximized(h); };
  if (!inState()) return RestoreOutcome::kRestored;
  ws.Restore(h);
  // Handled after the restore: its answer says that the program took it.
  switch (SendAndAwait(ws, h, winsys::kWmNull, 0, 0, deadline)) {
    case Awaited::kAnswered:
      break;
    case Awaited::kTimedOut:
      return RestoreOutcome::kNotAnswering;
    case Awaited::kInterrupted:
      return RestoreOutcome::kInterrupted;
    case Awaited::kNotSent:
      return RestoreOutcome::kGone;
  }
  // The state may follow the handling a moment later; a window that keeps
  // it is given up on soon, leaving the rest of the time to the resize.
  const std::uint64_t until =
      std::min(deadline.deadlineMs, deadline.clock.NowMs() + kRestoreSettleMs);
  while (inState()) {
    if (!ws.IsWindow(h)) return RestoreOutcome::kGone;
    const std::uint64_t now = deadline.clock.NowMs();
    if (now >= until) return RestoreOutcome::kStillInState;
    const auto wait = static_cast<unsigned>(
        std::min<std::uint64_t>(kRestorePollMs, until - now));
    if (!deadline.clock.Wait(wait)) return RestoreOutcome::kInterrupted;
  }
  return ws.IsWindow(h) ? RestoreOutcome::kRestored : RestoreOutcome::kGone;
}

}  // namespace sizing
