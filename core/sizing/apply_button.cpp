/*
 * Chains three steps, where a failed resizability check or an unusable size text ends the action
 * before the resize; SetWindowSize's outcome is not passed on.
 */
#include "core/sizing/apply_button.h"

#include "core/sizing/can_resize.h"
#include "core/sizing/requested_size.h"

namespace sizing {

void ApplySizeFields(winsys::WindowSystem& ws, winsys::Handle h,
                     std::u16string_view width, std::u16string_view height,
                     bool lessTaskbar, const ResizeWaits& waits) {
  if (!CanResize(ws, h)) return;
  if (const std::optional<base::Size> size =
          RequestedSize(ws, width, height, lessTaskbar))
    SetWindowSize(ws, h, *size, waits);
}

}  // namespace sizing
