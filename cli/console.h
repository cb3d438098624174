// What sizer-cli needs of its surroundings besides the window system: its
// two output streams and a clock that Ctrl+C can interrupt.
#pragma once

#include <string_view>

#include "base/clock.h"

namespace cli {

class Output {
 public:
  virtual ~Output() = default;
  // UTF-16, any units; the stream writes it as its medium needs.
  virtual void Write(std::u16string_view text) = 0;
};

// Results go to `out`, messages to `err`.
struct Console {
  Output& out;
  Output& err;
  base::Clock& clock;
};

}  // namespace cli
