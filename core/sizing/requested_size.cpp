/*
 * Parses the width, then the height, and asks for the taskbar only when both are numbers and the
 * flag is set. Zero and negative numbers count as sizes here.
 */
#include "core/sizing/requested_size.h"

#include "core/sizing/number_rule.h"
#include "core/sizing/taskbar.h"

namespace sizing {

std::optional<base::Size> RequestedSize(winsys::WindowSystem& ws,
                                        std::u16string_view width,
                                        std::u16string_view height,
                                        bool lessTaskbar) {
  base::Size size;
  if (!ParseSizeValue(width, size.width)) return {};
  if (!ParseSizeValue(height, size.height)) return {};
  return lessTaskbar ? LessTaskbar(ws, size) : size;
}

}  // namespace sizing
