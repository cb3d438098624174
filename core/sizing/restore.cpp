#include "core/sizing/restore.h"

#include <algorithm>
#include <functional>

namespace sizing {

namespace {

// Waits until h's program has handled what was just asked of it, and then,
// a moment at most, until `reached` holds.
RestoreOutcome AwaitState(winsys::WindowSystem& ws, winsys::Handle h,
                          const Deadline& deadline,
                          const std::function<bool()>& reached) {
  // Handled after the request: its answer says that the program took it.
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
  // its own is given up on soon, leaving the rest of the time to the resize.
  const std::uint64_t until =
      std::min(deadline.deadlineMs, deadline.clock.NowMs() + kRestoreSettleMs);
  while (!reached()) {
    if (!ws.IsWindow(h)) return RestoreOutcome::kGone;
    const std::uint64_t now = deadline.clock.NowMs();
    if (now >= until) return RestoreOutcome::kStillInState;
    const auto wait = static_cast<unsigned>(
        std::min<std::uint64_t>(kRestorePollMs, until - now));
    if (!deadline.clock.Wait(wait)) return RestoreOutcome::kInterrupted;
  }
  return ws.IsWindow(h) ? RestoreOutcome::kRestored : RestoreOutcome::kGone;
}

}  // namespace

RestoreOutcome RestoreAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                              const Deadline& deadline) {
  const auto normal = [&] { return !ws.ShownAs(h); };
  const std::optional<winsys::ShowState> before = ws.ShownAs(h);
  if (!before) return RestoreOutcome::kRestored;
  ws.Restore(h);
  // A window minimised from maximised comes back maximised: once out of
  // its icon, it is restored once more.
  const RestoreOutcome outcome = AwaitState(ws, h, deadline, [&] {
    return *before == winsys::ShowState::kMinimized
               ? ws.ShownAs(h) != winsys::ShowState::kMinimized
               : normal();
  });
  if (outcome != RestoreOutcome::kRestored || normal()) return outcome;
  ws.Restore(h);
  return AwaitState(ws, h, deadline, normal);
}

RestoreOutcome ShowAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                           winsys::ShowState state, const Deadline& deadline) {
  const auto reached = [&] { return ws.ShownAs(h) == state; };
  if (reached()) return RestoreOutcome::kRestored;
  ws.ShowAs(h, state);
  return AwaitState(ws, h, deadline, reached);
}

ResizeOutcome ResizeOutcomeOf(RestoreOutcome outcome) {
  switch (outcome) {
    case RestoreOutcome::kNotAnswering:
      return ResizeOutcome::kQueued;
    case RestoreOutcome::kInterrupted:
      return ResizeOutcome::kInterrupted;
    case RestoreOutcome::kGone:
      return ResizeOutcome::kGone;
    case RestoreOutcome::kRestored:
    case RestoreOutcome::kStillInState:
      break;
  }
  return ResizeOutcome::kApplied;
}

}  // namespace sizing
