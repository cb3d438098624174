// Several windows given their rectangles and states at once, as a layout's
// restore and its undo give them: every window's moves are queued without
// waiting for its program, so that one that does not answer holds up
// neither the others nor the keys; what each came to is known from its
// program's answer, once it comes, or once the time has passed without it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "keys/notices.h"
#include "keys/window_place.h"
#include "winsys/winsys.h"

namespace keys {

class QueuedPlaces {
 public:
  // What to say once every window of a run is known of.
  using Tell = std::function<std::optional<Notice>(std::vector<PlaceResult>)>;

  // Queues every window's moves and asks each program for an answer,
  // which comes once it has made them; told by `untilMs` at the latest.
  void Start(winsys::WindowSystem& ws, const std::vector<PlaceAsked>& places,
             std::uint64_t untilMs, Tell tell);
  bool Any() const { return !runs_.empty(); }
  // What each run whose every answer has come, or whose time has passed,
  // came to; those ended are forgotten.
  std::vector<Notice> Settle(winsys::WindowSystem& ws, std::uint64_t nowMs);

 private:
  struct Waiting {
    PlaceResult result;
    std::shared_ptr<bool> answered;  // none: nothing to wait for
  };
  struct Run {
    std::vector<Waiting> windows;
    std::uint64_t untilMs;
    Tell tell;
  };
  std::vector<Run> runs_;
};

}  // namespace keys
