#include "core/selection/climb.h"

namespace selection {

namespace {

// A parent or owner chain cannot be longer than the handles there are; the
// bound only guards against a chain that loops while windows change.
constexpr int kMaxClimbSteps = 65536;

}  // namespace

winsys::Handle TopLevelWindowAt(winsys::WindowSystem& ws, winsys::Point point) {
  const winsys::Handle desktop = ws.GetDesktopWindow();
  winsys::Handle h = ws.WindowFromPoint(point);
  for (int step = 0; h != 0 && step < kMaxClimbSteps; ++step) {
    const winsys::Handle up = ws.GetParent(h);
    if (up == 0 || up == desktop) break;
    h = up;
  }
  return h;
}

}  // namespace selection
