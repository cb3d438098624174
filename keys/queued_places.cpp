#include "keys/queued_places.h"

#include <algorithm>
#include <utility>

namespace keys {

void QueuedPlaces::Start(winsys::WindowSystem& ws, std::u16string heading,
                         std::vector<PlaceReport> windows,
                         std::uint64_t untilMs) {
  Run run{std::move(heading), std::move(windows), {}, untilMs};
  for (PlaceReport& window : run.windows) {
    std::shared_ptr<bool>& answered = run.answered.emplace_back();
    if (!window.result) continue;
    PlaceResult& result = *window.result;
    result.outcome = QueuePlace(ws, result.asked);
    if (result.outcome != sizing::ResizeOutcome::kApplied) continue;
    // Shared with the callback, which may come after the run is told.
    answered = std::make_shared<bool>(false);
    // Handled after what was queued: its answer proves the moves made.
    if (!ws.SendMessageWithAnswer(result.asked.window, winsys::kWmNull, 0, 0,
                                  [answered] { *answered = true; })) {
      answered.reset();
      result.outcome = sizing::ResizeOutcome::kGone;
    }
  }
  runs_.push_back(std::move(run));
}

std::vector<Notice> QueuedPlaces::Settle(winsys::WindowSystem& ws,
                                         std::uint64_t nowMs,
                                         presets::Notify notify) {
  ws.DeliverAnswers();
  std::vector<Notice> notices;
  std::vector<Run> still;
  for (Run& run : runs_) {
    const bool allAnswered = std::ranges::all_of(
        run.answered, [](const std::shared_ptr<bool>& a) { return !a || *a; });
    if (!allAnswered && nowMs < run.untilMs) {
      still.push_back(std::move(run));
      continue;
    }
    for (std::size_t i = 0; i < run.windows.size(); ++i) {
      if (!run.answered[i]) continue;
      PlaceResult& result = *run.windows[i].result;
      if (!ws.IsWindow(result.asked.window))
        result.outcome = sizing::ResizeOutcome::kGone;
      else if (!*run.answered[i])
        result.outcome = sizing::ResizeOutcome::kQueued;
      else
        result.taken = HasPlace(ws, result.asked, result.got);
    }
    if (std::optional<Notice> notice =
            LayoutNotice(notify, run.heading, run.windows))
      notices.push_back(std::move(*notice));
  }
  runs_ = std::move(still);
  return notices;
}

}  // namespace keys
