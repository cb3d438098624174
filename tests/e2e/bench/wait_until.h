// Waiting for an outcome: the condition is checked again and again until it
// holds or the time limit runs out, never a fixed sleep.
#pragma once

#include <chrono>
#include <thread>

namespace bench {

using Milliseconds = std::chrono::milliseconds;

// Time limits for outcomes that take the window system a moment.
constexpr Milliseconds kShortWait{5000};
constexpr Milliseconds kLongWait{30000};

// Checked every `every`: more often for an outcome timed or awaited many
// times in a row.
template <typename Condition>
bool WaitUntil(Condition condition, Milliseconds limit = kShortWait,
               Milliseconds every = Milliseconds(20)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
}

}  // namespace bench
