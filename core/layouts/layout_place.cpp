#include "core/layouts/layout_place.h"

#include <algorithm>
#include <cstdint>

namespace layouts {

namespace {

using Wide = std::int64_t;

Wide Overlap(const winsys::Rect& a, const winsys::Rect& b) {
  const Wide width =
      std::min<Wide>(a.Right, b.Right) - std::max<Wide>(a.Left, b.Left);
  const Wide height =
      std::min<Wide>(a.Bottom, b.Bottom) - std::max<Wide>(a.Top, b.Top);
  return width > 0 && height > 0 ? width * height : 0;
}

// The squared distance between the rectangles' middles, doubled.
Wide MiddleDistance(const winsys::Rect& a, const winsys::Rect& b) {
  const Wide dx = (Wide{a.Left} + a.Right) - (Wide{b.Left} + b.Right);
  const Wide dy = (Wide{a.Top} + a.Bottom) - (Wide{b.Top} + b.Bottom);
  return dx * dx + dy * dy;
}

// The one of `rects` that `box` overlaps most, else the one nearest it.
template <typename Rects, typename RectOf>
std::size_t Nearest(const winsys::Rect& box, const Rects& rects,
                    RectOf rectOf) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < rects.size(); ++i) {
    const Wide overlap = Overlap(box, rectOf(rects[i]));
    const Wide bestOverlap = Overlap(box, rectOf(rects[best]));
    if (overlap > bestOverlap || (overlap == bestOverlap &&
                                  MiddleDistance(box, rectOf(rects[i])) <
                                      MiddleDistance(box, rectOf(rects[best]))))
      best = i;
  }
  return best;
}

// The same fraction of `to` as `offset` is of `from`.
std::int32_t Scaled(Wide offset, Wide from, Wide to) {
  return from > 0 ? static_cast<std::int32_t>(offset * to / from) : 0;
}

// Start and length along one axis, inside the work area's: a box longer
// than the work area starts at its start.
void Inside(std::int32_t& start, std::int32_t& length, std::int32_t workStart,
            std::int32_t workEnd) {
  length = static_cast<std::int32_t>(
      std::min<Wide>(length, Wide{workEnd} - workStart));
  start = static_cast<std::int32_t>(std::clamp<Wide>(
      start, workStart, std::max<Wide>(workStart, Wide{workEnd} - length)));
}

}  // namespace

winsys::Rect PlaceOnMonitors(const winsys::Rect& saved,
                             std::span<const winsys::Rect> savedScreens,
                             std::span<const winsys::Monitor> monitors) {
  if (monitors.empty()) return saved;
  const auto monitorRect = [](const winsys::Monitor& m) { return m.rect; };
  const auto same = [](const winsys::Rect& r) { return r; };
  winsys::Rect from = saved;  // its monitor as saved
  if (!savedScreens.empty())
    from = savedScreens[Nearest(saved, savedScreens, same)];
  const bool stillThere =
      std::any_of(monitors.begin(), monitors.end(),
                  [&](const winsys::Monitor& m) { return m.rect == from; });
  if (stillThere && !savedScreens.empty()) return saved;

  const winsys::Monitor& to = monitors[Nearest(from, monitors, monitorRect)];
  std::int32_t left = to.rect.Left + Scaled(Wide{saved.Left} - from.Left,
                                            Wide{from.Right} - from.Left,
                                            Wide{to.rect.Right} - to.rect.Left);
  std::int32_t top = to.rect.Top + Scaled(Wide{saved.Top} - from.Top,
                                          Wide{from.Bottom} - from.Top,
                                          Wide{to.rect.Bottom} - to.rect.Top);
  std::int32_t width = saved.Right - saved.Left;
  std::int32_t height = saved.Bottom - saved.Top;
  Inside(left, width, to.work.Left, to.work.Right);
  Inside(top, height, to.work.Top, to.work.Bottom);
  return {left, top, left + width, top + height};
}

}  // namespace layouts
