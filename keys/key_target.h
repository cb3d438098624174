// The window that a key acts on.
#pragma once

#include "winsys/winsys.h"

namespace keys {

// The foreground window, when it is a top-level window of another program
// and neither the desktop nor one of the shell's windows (the taskbar, the
// desktop behind the icons); else 0.
winsys::Handle KeyTarget(winsys::WindowSystem& ws);

}  // namespace keys
