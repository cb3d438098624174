// Time that passes only when the logic waits, and a Ctrl+C at a chosen
// wait; what happens meanwhile is the test's to say, wait by wait.
#pragma once

#include <cstdint>
#include <functional>

#include "winsys/clock.h"

namespace fakes {

class FakeClock final : public winsys::Clock {
 public:
  std::uint64_t NowMs() override { return now; }
  bool Wait(unsigned ms) override {
    now += ms;
    ++waits;
    if (onWait) onWait(waits);
    return waits != interruptAtWait;
  }

  std::uint64_t now = 1000;
  int waits = 0;
  int interruptAtWait = -1;  // the wait that Ctrl+C ends
  std::function<void(int wait)> onWait;
};

}  // namespace fakes
