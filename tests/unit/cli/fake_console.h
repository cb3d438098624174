// sizer-cli's streams and clock for its tests: what it writes, kept; time
// that passes only when it waits, and a Ctrl+C at a chosen wait.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/exit_status.h"
#include "cli/run.h"

namespace fakes {

class TextSink final : public cli::Output {
 public:
  void Write(std::u16string_view text) override { written += text; }
  std::u16string written;
};

class FakeClock final : public cli::Clock {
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

struct FakeConsole {
  TextSink out;
  TextSink err;
  FakeClock clock;

  cli::ExitStatus Run(winsys::WindowSystem& ws,
                      std::vector<std::u16string> arguments) {
    out.written.clear();
    err.written.clear();
    return cli::Run(arguments, ws, cli::Console{out, err, clock});
  }
};

}  // namespace fakes

namespace cli {

// Statuses show as their numbers in a failed check.
inline void PrintTo(ExitStatus status, std::ostream* os) {
  *os << static_cast<int>(status);
}

}  // namespace cli
