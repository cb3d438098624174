/*
 * Turns the preset's first size and its place into a rectangle, measured against the window's work
 * area, and stores it as the window's restored one.
 */
#include "keys/restored_size.h"

#include "core/presets/cycling.h"
#include "core/sizing/taskbar.h"

namespace keys {

bool SetRestoredSize(winsys::WindowSystem& ws, winsys::Handle h,
                     const presets::Preset& preset) {
  winsys::Rect normal, work;
  // The size list must be known non-empty before front() below, and both rectangles are used only
  // once their calls succeed.
  if (preset.box != sizing::Box::kOuter || preset.sizes.empty() ||
      !ws.RestoredRect(h, normal) || !ws.WorkArea(h, work))
    return false;
  const std::int32_t taskbar =
      preset.lessTaskbar ? sizing::GetTaskbarHeight(ws) : 0;
  const base::Size size = ResolveSize(preset.sizes.front(), work, taskbar);
  winsys::Point corner{normal.Left, normal.Top};
  if (const auto* at = std::get_if<winsys::Point>(&preset.place))
    corner = *at;
  else if (const auto* in = std::get_if<sizing::InWorkArea>(&preset.place))
    corner = sizing::PlaceInWorkArea(work, size, *in);
  // Right is corner plus width: 100 and 800 give 900.
  return ws.SetRestoredRect(
      h, {corner.X, corner.Y, base::WrappingAdd(corner.X, size.width),
          base::WrappingAdd(corner.Y, size.height)});
}

}  // namespace keys
