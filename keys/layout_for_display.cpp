#include "keys/layout_for_display.h"

#include <algorithm>

namespace keys {

namespace {

// The same rectangles, in whatever order: a system lists each monitor once.
bool SameMonitors(std::span<const winsys::Rect> saved,
                  std::span<const winsys::Monitor> monitors) {
  return saved.size() == monitors.size() &&
         std::ranges::all_of(monitors, [&](const winsys::Monitor& monitor) {
           return std::ranges::find(saved, monitor.rect) != saved.end();
         });
}

}  // namespace

const layouts::Layout* LayoutForDisplay(
    std::span<const layouts::Layout> layouts,
    std::span<const winsys::Monitor> monitors) {
  for (const layouts::Layout& layout : layouts)
    if (layout.autoRestore && SameMonitors(layout.screens, monitors))
      return &layout;
  return nullptr;
}

}  // namespace keys
