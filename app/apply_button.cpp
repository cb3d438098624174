#include "app/apply_button.h"

#include "app/can_resize.h"
#include "app/requested_size.h"

namespace main_window {

void ApplySizeFields(winsys::WindowSystem& ws, winsys::Handle h,
                     std::u16string_view width, std::u16string_view height,
                     bool lessTaskbar, const sizing::ResizeWaits& waits) {
  if (!CanResize(ws, h)) return;
  if (const std::optional<base::Size> size =
          RequestedSize(ws, width, height, lessTaskbar))
    sizing::SetWindowSize(ws, h, *size, waits);
}

}  // namespace main_window
