#include "keys/cut_short_waits.h"

#include <algorithm>
#include <utility>

namespace keys {

void CutShortWaits::Add(winsys::WindowSystem& ws, winsys::Handle h,
                        std::uint64_t untilMs, Tell tell) {
  std::erase_if(waits_, [h](const Wait& wait) { return wait.window == h; });
  // Shared with the callback, which may come after the wait has been told.
  const auto answered = std::make_shared<bool>(false);
  // Handled after the queued resize: its answer proves the resize made.
  if (!ws.SendMessageWithAnswer(h, winsys::kWmNull, 0, 0,
                                [answered] { *answered = true; }))
    *answered = true;
  waits_.push_back({h, untilMs, answered, std::move(tell)});
}

std::vector<Notice> CutShortWaits::Settle(winsys::WindowSystem& ws,
                                          std::uint64_t nowMs) {
  ws.DeliverAnswers();
  std::vector<Wait> still, ended;
  for (Wait& wait : waits_)
    (*wait.answered || nowMs >= wait.untilMs ? ended : still)
        .push_back(std::move(wait));
  waits_ = std::move(still);
  std::vector<Notice> notices;
  for (const Wait& wait : ended) {
    const sizing::ResizeOutcome outcome =
        !ws.IsWindow(wait.window) ? sizing::ResizeOutcome::kGone
        : *wait.answered          ? sizing::ResizeOutcome::kApplied
                                  : sizing::ResizeOutcome::kQueued;
    if (std::optional<Notice> notice = wait.tell(outcome))
      notices.push_back(std::move(*notice));
  }
  return notices;
}

}  // namespace keys
