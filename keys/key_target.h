// The window that a key acts on.
#pragma once

#include <string>

#include "winsys/winsys.h"

namespace keys {

// A window that a preset is to be given to, with its process and listed
// title as they were read when it was chosen: a notice names it by them
// where it closes meanwhile.
struct TargetWindow {
  winsys::Handle window = 0;  // 0: none
  winsys::ProcessId process = 0;
  std::u16string title;
};

// The foreground window, when it is a top-level window of another program
// and neither the desktop nor one of the shell's windows (the taskbar, the
// desktop behind the icons), with what telling it so read of it; else one
// of window 0.
TargetWindow KeyTarget(winsys::WindowSystem& ws);

// h, chosen earlier (as the menu's window is), with its process and title
// read now; none for 0.
TargetWindow TargetOf(winsys::WindowSystem& ws, winsys::Handle h);

}  // namespace keys
