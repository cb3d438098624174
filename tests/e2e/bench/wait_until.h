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

template <typename Condition>
bool WaitUntil(Condition condition, Milliseconds limit = kShortWait) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(Milliseconds(20));
  }
}

}  // namespace bench
