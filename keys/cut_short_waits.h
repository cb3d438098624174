// The waits of keys that the next message cut short, finished without
// holding up the message loop: the resize stays queued, and whether its
// program made it is known from a later answer. What the key came to is
// said once that answer has come, or once the rest of the key's wait has
// passed without it, as though the wait had gone on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/sizing/apply_size.h"
#include "keys/notices.h"
#include "winsys/winsys.h"

namespace keys {

class CutShortWaits {
 public:
  // What to say for the outcome found: kApplied (its program answered),
  // kQueued (the wait ran out first) or kGone.
  using Tell = std::function<std::optional<Notice>(sizing::ResizeOutcome)>;

  // Asks h's program for an answer, which comes once it has handled what
  // was queued for it before; a wait already unfinished for h is dropped:
  // the newer key's is what the user wants to hear of.
  void Add(winsys::WindowSystem& ws, winsys::Handle h, std::uint64_t untilMs,
           Tell tell);
  bool Any() const { return !waits_.empty(); }
  // What each wait whose answer has come, or whose time has passed, came
  // to; those ended are forgotten.
  std::vector<Notice> Settle(winsys::WindowSystem& ws, std::uint64_t nowMs);

 private:
  struct Wait {
    winsys::Handle window;
    std::uint64_t untilMs;
    std::shared_ptr<bool> answered;
    Tell tell;
  };
  std::vector<Wait> waits_;
};

}  // namespace keys
