// Which layout comes back on its own on the display there is: the first in
// the file's order with `auto = yes` that was saved on the same monitors,
// each with the same rectangle, whatever order the system lists them in.
#pragma once

#include <span>

#include "core/layouts/layout.h"
#include "winsys/winsys.h"

namespace keys {

// None where no such layout was saved on these monitors.
const layouts::Layout* LayoutForDisplay(
    std::span<const layouts::Layout> layouts,
    std::span<const winsys::Monitor> monitors);

}  // namespace keys
