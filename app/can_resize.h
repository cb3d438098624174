// Which window the apply button acts on.
#pragma once

#include "winsys/winsys.h"

namespace main_window {

// A window that still exists and is visible.
bool CanResize(winsys::WindowSystem& ws, winsys::Handle h);

}  // namespace main_window
