/*
 * Turns an anchor into a top left corner: PlaceBox works out the near, far and middle corner
 * position on each axis, then the switch picks one for each.
 */
#include "core/presets/placing.h"

namespace presets {

namespace {

// Along one axis, in 64 bits: a box far larger than the screen must not
// overflow.
std::int32_t Centred(std::int32_t low, std::int32_t high, std::int32_t size) {
  // A 1280 wide box on 0 to 1920 starts at 0 + (1920 - 1280) / 2 = 320; a 2000 wide one starts at
  // -40, so it sticks out equally on both sides.
  return static_cast<std::int32_t>(low +
                                   ((std::int64_t{high} - low) - size) / 2);
}

// Where the box must start for its far edge to lie on high: 1920 - 1280 = 640.
std::int32_t End(std::int32_t high, std::int32_t size) {
  return static_cast<std::int32_t>(std::int64_t{high} - size);
}

}  // namespace

std::optional<winsys::Point> PlaceBox(const Place& place,
                                      const winsys::Rect& work,
                                      base::Size box) {
  const std::int32_t left = work.Left;
  const std::int32_t top = work.Top;
  const std::int32_t right = End(work.Right, box.width);
  const std::int32_t bottom = End(work.Bottom, box.height);
  const std::int32_t middleX = Centred(work.Left, work.Right, box.width);
  const std::int32_t middleY = Centred(work.Top, work.Bottom, box.height);
  switch (place.anchor) {
    case Anchor::kKeep:
      return {};
    case Anchor::kPoint:
      // The point is taken as it stands, without regard to the work area or the box's size.
      return place.point;
    case Anchor::kCenter:
      return winsys::Point{middleX, middleY};
    case Anchor::kLeft:
      return winsys::Point{left, middleY};
    case Anchor::kRight:
      return winsys::Point{right, middleY};
    case Anchor::kTop:
      return winsys::Point{middleX, top};
    case Anchor::kBottom:
      return winsys::Point{middleX, bottom};
    case Anchor::kTopLeft:
      return winsys::Point{left, top};
    case Anchor::kTopRight:
      return winsys::Point{right, top};
    case Anchor::kBottomLeft:
      return winsys::Point{left, bottom};
    case Anchor::kBottomRight:
      return winsys::Point{right, bottom};
  }
  return {};
}

}  // namespace presets
