#include "core/sizing/placement.h"

#include <cstdint>

namespace sizing {

namespace {

// In 64 bits: a box far larger than the screen must not overflow.
std::int32_t Aligned(std::int32_t start, std::int32_t room, std::int32_t size,
                     Align align) {
  const std::int64_t spare = std::int64_t{room} - size;
  if (spare <= 0 || align == Align::kStart) return start;
  return static_cast<std::int32_t>(start +
                                   (align == Align::kEnd ? spare : spare / 2));
}

}  // namespace

winsys::Point PlaceInWorkArea(const winsys::Rect& work, base::Size box,
                              InWorkArea where) {
  return {Aligned(work.Left, Width(work), box.width, where.horizontal),
          Aligned(work.Top, Height(work), box.height, where.vertical)};
}

}  // namespace sizing
