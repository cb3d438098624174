#include "app/requested_size.h"

#include "core/sizing/number_rule.h"
#include "core/sizing/taskbar.h"

namespace main_window {

std::optional<base::Size> RequestedSize(winsys::WindowSystem& ws,
                                        std::u16string_view width,
                                        std::u16string_view height,
                                        bool lessTaskbar) {
  base::Size size;
  if (!sizing::ParseSizeValue(width, size.width)) return {};
  if (!sizing::ParseSizeValue(height, size.height)) return {};
  return lessTaskbar ? sizing::LessTaskbar(ws, size) : size;
}

}  // namespace main_window
