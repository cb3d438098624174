// The size notifications that a helper window was sent, as its events log
// them ("size:KIND:WIDTH:HEIGHT"). The helper never passes the system's
// position change on, so the only ones there are the utility's.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "bench/target_program.h"
#include "bench/wait_until.h"

namespace bench {

inline std::vector<std::string> SizeNotifications(
    const std::vector<std::string>& events) {
  std::vector<std::string> sizes;
  std::copy_if(
      events.begin(), events.end(), std::back_inserter(sizes),
      [](const std::string& event) { return event.rfind("size:", 0) == 0; });
  return sizes;
}

// The notification that tells a window the client area it has, of the
// kind its state gives (SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED).
inline std::string ClientAreaNotification(const WindowInfo& info) {
  constexpr unsigned kMinimised = 0x20000000;  // WS_MINIMIZE
  constexpr unsigned kMaximised = 0x01000000;  // WS_MAXIMIZE
  const int kind = info.style & kMinimised   ? 1
                   : info.style & kMaximised ? 2
                                             : 0;
  return "size:" + std::to_string(kind) + ":" +
         std::to_string(info.client.Width()) + ":" +
         std::to_string(info.client.Height());
}

// The window's events from now until `enough` holds for all of them, or
// the limit passes.
template <class Enough>
std::vector<std::string> EventsUntil(TargetProgram& target, Hwnd window,
                                     Enough enough,
                                     Milliseconds limit = kLongWait) {
  std::vector<std::string> events;
  WaitUntil(
      [&] {
        for (std::string& event : target.TakeEvents(window))
          events.push_back(std::move(event));
        return enough(events);
      },
      limit);
  return events;
}

}  // namespace bench
