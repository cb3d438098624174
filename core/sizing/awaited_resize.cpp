#include "core/sizing/awaited_resize.h"

#include <algorithm>
#include <memory>

namespace sizing {

std::vector<Awaited> SendAllAndAwait(winsys::WindowSystem& ws,
                                     std::span<const SentMessage> messages,
                                     const Deadline& deadline) {
  // Shared with the callbacks, which may come after this wait has ended.
  const auto answered =
      std::make_shared<std::vector<bool>>(messages.size(), false);
  std::vector<Awaited> outcomes(messages.size(), Awaited::kAnswered);
  std::size_t waiting = 0;
  for (std::size_t i = 0; i < messages.size(); ++i) {
    const SentMessage& m = messages[i];
    if (ws.SendMessageWithAnswer(m.h, m.message, m.wParam, m.lParam,
                                 [answered, i] { (*answered)[i] = true; }))
      ++waiting;
    else
      outcomes[i] = Awaited::kNotSent;
  }
  // Those not answered by the end of the wait get `unanswered`.
  const auto finish = [&](Awaited unanswered) {
    for (std::size_t i = 0; i < messages.size(); ++i)
      if (outcomes[i] == Awaited::kAnswered && !(*answered)[i])
        outcomes[i] = unanswered;
    return outcomes;
  };
  const auto allAnswered = [&] {
    ws.DeliverAnswers();
    std::size_t count = 0;
    for (const bool each : *answered) count += each;
    return count == waiting;
  };
  while (!allAnswered()) {
    const std::uint64_t now = deadline.clock.NowMs();
    if (now >= deadline.deadlineMs) return finish(Awaited::kTimedOut);
    const auto left = static_cast<unsigned>(
        std::min<std::uint64_t>(kAnswerPollMs, deadline.deadlineMs - now));
    // The answers may have come with what cut the wait short (a key
    // pressed just as the program answered): then those are made.
    if (!deadline.clock.Wait(left)) {
      ws.DeliverAnswers();
      return finish(Awaited::kInterrupted);
    }
  }
  return outcomes;
}

Awaited SendAndAwait(winsys::WindowSystem& ws, winsys::Handle h,
                     unsigned message, std::uintptr_t wParam,
                     std::intptr_t lParam, const Deadline& deadline) {
  const SentMessage one{h, message, wParam, lParam};
  return SendAllAndAwait(ws, {&one, 1}, deadline).front();
}

std::vector<ResizeOutcome> ResizeAllAwaited(winsys::WindowSystem& ws,
                                            std::span<const Resize> resizes,
                                            const Deadline& deadline) {
  std::vector<ResizeOutcome> outcomes(resizes.size(), ResizeOutcome::kApplied);
  std::vector<SentMessage> probes;
  std::vector<std::size_t> probed;  // the resize of each probe
  for (std::size_t i = 0; i < resizes.size(); ++i) {
    const Resize& r = resizes[i];
    unsigned flags = winsys::kSwpNoZOrder | winsys::kSwpNoActivate |
                     winsys::kSwpAsyncWindowPos;
    if (!r.corner) flags |= winsys::kSwpNoMove;
    const winsys::PositionResult result = ws.SetWindowPos(
        r.h, r.corner ? r.corner->X : 0, r.corner ? r.corner->Y : 0,
        r.size.width, r.size.height, flags);
    if (result == winsys::PositionResult::kDone) {
      // Handled after the queued resize: its answer proves the resize made.
      // A window closed meanwhile takes no probe, and is found gone then.
      probes.push_back({r.h});
      probed.push_back(i);
    } else {
      outcomes[i] =
          result != winsys::PositionResult::kRefused && !ws.IsWindow(r.h)
              ? ResizeOutcome::kGone
              : ResizeOutcome::kRefused;
    }
  }
  const std::vector<Awaited> answers = SendAllAndAwait(ws, probes, deadline);
  for (std::size_t k = 0; k < probes.size(); ++k) {
    const bool exists = ws.IsWindow(probes[k].h);
    // A window that closed meanwhile is gone, whether the wait ran out or
    // was cut short: no answer may ever come for it.
    ResizeOutcome& outcome = outcomes[probed[k]];
    switch (answers[k]) {
      case Awaited::kAnswered:
        outcome = exists ? ResizeOutcome::kApplied : ResizeOutcome::kGone;
        break;
      case Awaited::kTimedOut:
        outcome = exists ? ResizeOutcome::kQueued : ResizeOutcome::kGone;
        break;
      case Awaited::kInterrupted:
        outcome = exists ? ResizeOutcome::kInterrupted : ResizeOutcome::kGone;
        break;
      case Awaited::kNotSent:
        outcome = ResizeOutcome::kGone;
        break;
    }
  }
  return outcomes;
}

ResizeOutcome ResizeAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                            const std::optional<winsys::Point>& corner,
                            base::Size size, const Deadline& deadline) {
  const Resize one{h, corner, size};
  return ResizeAllAwaited(ws, {&one, 1}, deadline).front();
}

Awaited NotifyAwaited(winsys::WindowSystem& ws, winsys::Handle h,
                      const Deadline& deadline) {
  return NotifyAllAwaited(ws, {&h, 1}, deadline).front();
}

std::vector<Awaited> NotifyAllAwaited(winsys::WindowSystem& ws,
                                      std::span<const winsys::Handle> windows,
                                      const Deadline& deadline) {
  std::vector<SentMessage> notifications;
  std::vector<std::size_t> told;
  for (std::size_t i = 0; i < windows.size(); ++i)
    if (const std::optional<SizeNotification> notification =
            ClientAreaNotification(ws, windows[i])) {
      notifications.push_back({windows[i], winsys::kWmSize, notification->kind,
                               notification->packed});
      told.push_back(i);
    }
  const std::vector<Awaited> answers =
      SendAllAndAwait(ws, notifications, deadline);
  std::vector<Awaited> outcomes(windows.size(), Awaited::kNotSent);
  for (std::size_t k = 0; k < told.size(); ++k) outcomes[told[k]] = answers[k];
  return outcomes;
}

}  // namespace sizing
