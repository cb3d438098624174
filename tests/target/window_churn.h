// Windows opened and closed one after another on threads of their own, so
// that the desktop's list of windows keeps changing under anyone who walks
// it: each is titled with a prefix and its number and shown without
// activation, or left hidden, and the oldest is closed whenever `alive` of
// them stand.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "kernel_handle.h"

namespace bench {

struct ChurnPlan {
  long count = 0;
  long alive = 0;
  std::wstring prefix;  // the windows are "PREFIX 0", "PREFIX 1", ...
  RECT bounds{};        // left, top, width, height of every window
  // The odd-numbered windows are left hidden: they change the Z order as the
  // others do, at half the cost of a window to show.
  bool hideOdd = false;
};

struct ChurnOutcome {
  long opened = 0;
  long failed = 0;  // windows that could not be made
};

class WindowChurn {
 public:
  WindowChurn() = default;
  ~WindowChurn();
  WindowChurn(const WindowChurn&) = delete;
  WindowChurn& operator=(const WindowChurn&) = delete;

  // False when a churn is still running or its threads could not start.
  bool Start(ChurnPlan plan);
  // Waits up to `limitMs` for the churn to end, every window of it closed,
  // and tells how far it has come; true once it has ended.
  bool Wait(DWORD limitMs, ChurnOutcome& outcome);

 private:
  struct Share {
    WindowChurn* churn;
    long first;  // this thread's windows: first, first + threads, ...
  };

  static DWORD WINAPI Run(void* share);
  void Churn(long first);

  ChurnPlan plan_;
  std::atomic<long> opened_{0};
  std::atomic<long> failed_{0};
  std::vector<Share> shares_;
  std::vector<KernelHandle> threads_;
};

}  // namespace bench
