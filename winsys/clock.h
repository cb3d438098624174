// The time, and waits that the user can cut short: what every wait for
// another program goes through, so that a program that does not answer
// never keeps a person waiting longer than they allow.
#pragma once

#include <cstdint>

namespace winsys {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t NowMs() = 0;
  // Waits that long at most: it may end early once an answer has come to
  // a message that this thread sent (see WindowSystem's
  // SendMessageWithAnswer). False when the user interrupted the wait
  // (Ctrl+C), at once; Wait(0) only asks whether they did.
  virtual bool Wait(unsigned ms) = 0;
};

}  // namespace winsys
