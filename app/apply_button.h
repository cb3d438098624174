// What the apply button does, apart from reading its controls.
#pragma once

#include <string_view>

#include "core/sizing/apply_size.h"
#include "winsys/winsys.h"

namespace main_window {

// Gives the chosen window h the size that the two size texts ask for (less
// the taskbar's height when `lessTaskbar`), as SetWindowSize does. Does
// nothing, silently, when h cannot be resized or either text is no number.
void ApplySizeFields(winsys::WindowSystem& ws, winsys::Handle h,
                     std::u16string_view width, std::u16string_view height,
                     bool lessTaskbar, const sizing::ResizeWaits& waits = {});

}  // namespace main_window
