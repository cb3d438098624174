#include "keys/queued_places.h"

#include <algorithm>
#include <utility>

namespace keys {

void QueuedPlaces::Start(winsys::WindowSystem& ws,
                         const std::vector<PlaceAsked>& places,
                         std::uint64_t untilMs, Tell tell) {
  Run run{{}, untilMs, std::move(tell)};
  for (const PlaceAsked& place : places) {
    Waiting waiting{{place, QueuePlace(ws, place), false, {}}, nullptr};
    if (waiting.result.outcome == sizing::ResizeOutcome::kApplied) {
      // Shared with the callback, which may come after the run is told.
      auto answered = std::make_shared<bool>(false);
      // Handled after what was queued: its answer proves the moves made.
      if (ws.SendMessageWithAnswer(place.window, winsys::kWmNull, 0, 0,
                                   [answered] { *answered = true; }))
        waiting.answered = std::move(answered);
      else
        waiting.result.outcome = sizing::ResizeOutcome::kGone;
    }
    run.windows.push_back(std::move(waiting));
  }
  runs_.push_back(std::move(run));
}

std::vector<Notice> QueuedPlaces::Settle(winsys::WindowSystem& ws,
                                         std::uint64_t nowMs) {
  ws.DeliverAnswers();
  std::vector<Notice> notices;
  std::vector<Run> still;
  for (Run& run : runs_) {
    const bool allAnswered = std::ranges::all_of(
        run.windows,
        [](const Waiting& w) { return !w.answered || *w.answered; });
    if (!allAnswered && nowMs < run.untilMs) {
      still.push_back(std::move(run));
      continue;
    }
    std::vector<PlaceResult> results;
    for (Waiting& w : run.windows) {
      PlaceResult& result = w.result;
      if (w.answered) {
        if (!ws.IsWindow(result.asked.window))
          result.outcome = sizing::ResizeOutcome::kGone;
        else if (!*w.answered)
          result.outcome = sizing::ResizeOutcome::kQueued;
        else
          result.taken = HasPlace(ws, result.asked, result.got);
      }
      results.push_back(result);
    }
    if (std::optional<Notice> notice = run.tell(std::move(results)))
      notices.push_back(std::move(*notice));
  }
  runs_ = std::move(still);
  return notices;
}

}  // namespace keys
