// Where a saved window's box goes on the monitors there are now. On the
// monitor it was saved on, where that is still there, it stays as saved;
// a box whose monitor has gone (unplugged, or its resolution changed) goes
// to the same relative place on the nearest monitor there is, inside that
// monitor's work area, so that it is never off every screen and its title
// bar can be reached.
#pragma once

#include <span>

#include "winsys/winsys.h"

namespace layouts {

winsys::Rect PlaceOnMonitors(const winsys::Rect& saved,
                             std::span<const winsys::Rect> savedScreens,
                             std::span<const winsys::Monitor> monitors);

}  // namespace layouts
