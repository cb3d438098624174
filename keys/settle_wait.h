// The wait before a layout is restored on its own, after the display has
// changed or the computer has resumed: the system and the programs move
// their windows for a while then, and a layout restored meanwhile would be
// undone by them. The windows have settled once none has moved for a short
// time; a limit ends the wait whatever they do.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "winsys/clock.h"
#include "winsys/winsys.h"

namespace keys {

// Where each of the listed windows stands.
using WindowBoxes = std::vector<std::pair<winsys::Handle, winsys::Rect>>;
WindowBoxes BoxesNow(winsys::WindowSystem& ws);

class SettleWait {
 public:
  // How long no window may have moved, and how long the wait lasts at
  // most; how often the windows are looked at meanwhile, and only then.
  static constexpr unsigned kQuietMs = 500;
  static constexpr unsigned kLimitMs = 5000;
  static constexpr unsigned kLookEveryMs = 100;

  SettleWait(winsys::WindowSystem& ws, winsys::Clock& clock,
             unsigned quietMs = kQuietMs, unsigned limitMs = kLimitMs)
      : ws_(ws), clock_(clock), quietMs_(quietMs), limitMs_(limitMs) {}

  // Starts the wait; one under way goes on to its own limit, quiet again
  // from now: the change that came meanwhile moves windows too.
  void Start();
  bool Waiting() const { return limitAtMs_.has_value(); }
  // Ends a wait under way without its end.
  void Stop();
  // Looks at the windows: true once none has moved for the quiet time or
  // the limit has passed, and the wait is over.
  bool Look();

 private:
  winsys::WindowSystem& ws_;
  winsys::Clock& clock_;
  unsigned quietMs_;
  unsigned limitMs_;
  std::optional<std::uint64_t> limitAtMs_;
  std::uint64_t stillSinceMs_ = 0;
  WindowBoxes last_;
};

}  // namespace keys
