// Where a window's box goes on the screen: where it is, at a point, or
// aligned in the work area of its monitor (its middle, or an edge or a
// corner of it).
#pragma once

#include <variant>

#include "base/size.h"
#include "winsys/winsys.h"

namespace sizing {

// Where a box goes along one axis of the work area.
enum class Align { kStart, kCenter, kEnd };

struct InWorkArea {
  Align horizontal = Align::kCenter;
  Align vertical = Align::kCenter;

  friend bool operator==(const InWorkArea&, const InWorkArea&) = default;
};

// Where it is (the monostate), with its top-left corner at a point, or in
// the work area.
using Placement = std::variant<std::monostate, winsys::Point, InWorkArea>;

// The top-left corner of a box of that size aligned in `work`. A box
// larger than the work area on an axis keeps its start at the work area's
// there, so that its title bar stays on the screen.
winsys::Point PlaceInWorkArea(const winsys::Rect& work, base::Size box,
                              InWorkArea where);

}  // namespace sizing
