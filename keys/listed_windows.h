// The windows a layout is saved from, restored to and waited on: those that
// the list shows, as sizer-cli's `list` does, but the shell's.
#pragma once

#include <vector>

#include "winsys/winsys.h"

namespace keys {

std::vector<winsys::Handle> ListedWindows(winsys::WindowSystem& ws);

}  // namespace keys
