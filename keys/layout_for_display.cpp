#include "keys/layout_for_display.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace keys {

namespace {

std::vector<winsys::Rect> Sorted(std::vector<winsys::Rect> rects) {
  std::ranges::sort(rects, {}, [](const winsys::Rect& r) {
    return std::tuple(r.Left, r.Top, r.Right, r.Bottom);
  });
  return rects;
}

}  // namespace

const layouts::Layout* LayoutForDisplay(
    std::span<const layouts::Layout> layouts,
    std::span<const winsys::Monitor> monitors) {
  std::vector<winsys::Rect> now;
  for (const winsys::Monitor& monitor : monitors) now.push_back(monitor.rect);
  now = Sorted(std::move(now));
  for (const layouts::Layout& layout : layouts)
    if (layout.autoRestore && Sorted(layout.screens) == now) return &layout;
  return nullptr;
}

}  // namespace keys
