// The program behind a window as its user knows it: the process whose
// window it is, seen through a store app's frame, and whether it runs with
// higher rights than ours.
#pragma once

#include "winsys/winsys.h"

namespace selection {

// The process of the program that h shows. A store app's window is a frame
// of the frame host's process, with the app's own window, of another
// process, inside it as a child: the app's process is the answer then. A
// frame without its app inside (a suspended app) and every other window
// give the window's own process.
winsys::ProcessId AppProcessId(winsys::WindowSystem& ws, winsys::Handle h);

// Whether the program that owns h runs with a higher integrity level than
// ours, so that the system refuses to let us resize its windows; false
// where either level cannot be read.
bool RunsWithHigherRights(winsys::WindowSystem& ws, winsys::Handle h);

}  // namespace selection
