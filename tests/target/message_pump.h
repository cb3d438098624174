// Handles whatever messages wait for the calling thread, without blocking:
// for a thread that has windows of its own but works in a loop of its own.
#pragma once

#include <windows.h>

namespace bench {

inline void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace bench
