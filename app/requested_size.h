// The size that the main window's size fields ask for.
#pragma once

#include <optional>
#include <string_view>

#include "base/size.h"
#include "winsys/winsys.h"

namespace main_window {

// The size that the two size texts ask for, each read by the number rule,
// with the taskbar's height taken off the height when `lessTaskbar`; none
// when either text is no number.
std::optional<base::Size> RequestedSize(winsys::WindowSystem& ws,
                                        std::u16string_view width,
                                        std::u16string_view height,
                                        bool lessTaskbar);

}  // namespace main_window
