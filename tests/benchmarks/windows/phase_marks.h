// The moments of one start-up of the utility's phase build and its heap use
// at each, written by that program into a mapping the bench makes.
#pragma once

#include <windows.h>

namespace bench {

enum Phase : int {
  kEnteredWinMain,    // the program and its libraries loaded, C runtime set up
  kApplicationMade,   // the common controls initialised
  kMainWindowMade,    // the main window, its font and the tooltip
  kControlsMade,      // every control of the main window
  kShowEventHandled,  // the first refresh of the list, in the show event
  kWindowShown,       // shown and activated
  kFirstPainted,      // the window and its controls painted once
  kPhaseCount
};

struct PhaseMarks {
  // Set by the bench: also sum the heaps' busy bytes and the committed
  // private pages at each mark (the walks take time, so such a start is not
  // timed).
  LONG walkHeaps;
  LONGLONG ticks[kPhaseCount];  // QueryPerformanceCounter
  LONGLONG heapBytes[kPhaseCount];
  LONGLONG privateBytes[kPhaseCount];  // committed private pages, when asked
};

inline constexpr wchar_t kPhaseMarksName[] = L"Local\\SizerBenchPhaseMarks";

}  // namespace bench
