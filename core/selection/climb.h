// The crosshair's climb: from the window under a point up to the top-level
// window that a person means by it.
#pragma once

#include "winsys/winsys.h"

namespace selection {

// The window at `point`, climbed through parents and owners until the next
// step would be nothing or the desktop: a control leads to its window, a
// pop-up on through its owner. 0 when there is no window there.
winsys::Handle TopLevelWindowAt(winsys::WindowSystem& ws, winsys::Point point);

}  // namespace selection
