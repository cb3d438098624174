// Several windows given their rectangles and states at once, as a layout's
// restore and its undo give them: every window's moves are queued without
// waiting for its program, so that one that does not answer holds up
// neither the others nor the keys; what each came to is known from its
// program's answer, once it comes, or once the time has passed without it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "keys/notices.h"
#include "keys/window_place.h"
#include "winsys/winsys.h"

namespace keys {

class QueuedPlaces {
 public:
  // Queues the moves of every window of `windows` that has a result with
  // what it asks, and asks each program for an answer, which comes once it
  // has made them; what came of them is told, under `heading`, by
  // `untilMs` at the latest.
  void Start(winsys::WindowSystem& ws, std::u16string heading,
             std::vector<PlaceReport> windows, std::uint64_t untilMs);
  bool Any() const { return !runs_.empty(); }
  // What each run whose every answer has come, or whose time has passed,
  // came to (LayoutNotice); those ended are forgotten.
  std::vector<Notice> Settle(winsys::WindowSystem& ws, std::uint64_t nowMs,
                             presets::Notify notify);

 private:
  struct Run {
    std::u16string heading;
    std::vector<PlaceReport> windows;
    // For each window: none where nothing is awaited.
    std::vector<std::shared_ptr<bool>> answered;
    std::uint64_t untilMs;
  };
  std::vector<Run> runs_;
};

}  // namespace keys
