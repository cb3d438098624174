// The clock of the resident program's waits for another program: a wait
// ends at once when a key, a click or a posted message comes, so that its
// message loop is never held up by a program that does not answer.
#pragma once

#include "winsys/clock.h"

namespace keys {

class MessageClock final : public winsys::Clock {
 public:
  std::uint64_t NowMs() override;
  // False when input or a posted message is waiting: the wait is cut
  // short, what was sent staying queued for its program.
  bool Wait(unsigned ms) override;
};

}  // namespace keys
