// Starts a program and reads what it costs by the time its window shows:
// the time from process creation, its private memory, the libraries it has
// loaded and its committed memory by kind of region.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace bench {

// Committed bytes of the process's address space by kind of region.
struct Regions {
  SIZE_T moduleData = 0;   // writable pages of the program and its libraries
  SIZE_T moduleCode = 0;   // the rest of their images, shared with the files
  SIZE_T privateData = 0;  // heaps, stacks, thread blocks
  SIZE_T mapped = 0;       // views of sections and files
};

struct Launch {
  bool ready = false;
  LONGLONG startTicks = 0;  // QueryPerformanceCounter before CreateProcess
  double seconds = 0;       // from CreateProcess until ready
  SIZE_T privateBytes = 0;
  // Lower-case base names in load order, the program's own first as
  // "(program)".
  std::vector<std::wstring> modules;
  Regions regions;
};

enum class Readiness {
  Visible,     // a visible top-level window
  Answering,   // one that answers a message: the program has gone idle
  ListFilled,  // one whose window list (control 105) answers with entries
};

// Starts `path`, waits until it is ready, measures it and closes it; with
// `lastMark`, waits also (not timed) until the program has written that
// mark.
Launch LaunchAndMeasure(const wchar_t* path, Readiness readiness,
                        const volatile LONGLONG* lastMark = nullptr);

}  // namespace bench
