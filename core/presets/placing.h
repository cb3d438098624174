// Where a preset puts the box it sizes.
#pragma once

#include <optional>

#include "base/size.h"
#include "core/presets/preset.h"

namespace presets {

// The box's new top left corner on the screen for a box of that size on
// that work area: at the point, centred, against an edge (centred along
// it) or in a corner; none to keep its place.
std::optional<winsys::Point> PlaceBox(const Place& place,
                                      const winsys::Rect& workArea,
                                      base::Size box);

}  // namespace presets
