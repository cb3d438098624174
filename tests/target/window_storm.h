// Windows opening and closing at a steady pace on a thread of their own, one
// in so many of a class that marks it, each remembering how often another
// program resized it (to the same size too): so that a driver can tell which
// windows were sized, how often, and to what.
#pragma once

#include <windows.h>

#include <atomic>

#include "kernel_handle.h"

namespace bench {

struct StormPlan {
  long count = 0;
  long every = 10;      // windows 0, every, 2 * every, ... are marked
  DWORD periodMs = 40;  // between two openings
  DWORD lifeMs = 3000;  // from a window's opening to its closing
  RECT bounds{};        // left, top, width, height of every window
  SIZE sized{};         // the size a marked window should get
};

struct StormOutcome {
  long opened = 0;
  long markedOnce = 0;    // sized once, to the size planned
  long markedNever = 0;   // never sized
  long markedWrong = 0;   // sized once, to another size
  long markedMore = 0;    // sized more than once
  long plainTouched = 0;  // unmarked windows sized at all
  long slowestMs = 0;     // the longest from opening to sized
};

class WindowStorm {
 public:
  WindowStorm() = default;
  ~WindowStorm();
  WindowStorm(const WindowStorm&) = delete;
  WindowStorm& operator=(const WindowStorm&) = delete;

  // False when a storm is still running or its thread could not start.
  bool Start(const StormPlan& plan);
  // Waits up to `limitMs` for the storm to end, and tells what became of
  // the windows closed so far; true once it has ended.
  bool Wait(DWORD limitMs, StormOutcome& outcome);

 private:
  static DWORD WINAPI Run(void* storm);
  void Blow();

  StormPlan plan_;
  std::atomic<long> opened_{0};
  std::atomic<long> markedOnce_{0};
  std::atomic<long> markedNever_{0};
  std::atomic<long> markedWrong_{0};
  std::atomic<long> markedMore_{0};
  std::atomic<long> plainTouched_{0};
  std::atomic<long> slowestMs_{0};
  KernelHandle thread_;
};

}  // namespace bench
