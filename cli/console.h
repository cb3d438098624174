// What sizer-cli needs of its surroundings besides the window system: its
// two output streams and a clock that Ctrl+C can interrupt.
#pragma once

#include <cstdint>
#include <string_view>

namespace cli {

class Output {
 public:
  virtual ~Output() = default;
  // UTF-16, any units; the stream writes it as its medium needs.
  virtual void Write(std::u16string_view text) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::uint64_t NowMs() = 0;
  // Waits that long; false when the user pressed Ctrl+C meanwhile.
  virtual bool Wait(unsigned ms) = 0;
};

// Results go to `out`, messages to `err`.
struct Console {
  Output& out;
  Output& err;
  Clock& clock;
};

}  // namespace cli
