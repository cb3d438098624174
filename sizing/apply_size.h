// Applying the size fields to the chosen window.
#pragma once

#include <cstdint>

#include "gui/controls.h"
#include "winsys/winsys.h"

namespace sizing {

// The height of the taskbar's rectangle; 0 when the query fails.
std::int32_t GetTaskbarHeight(winsys::WindowSystem& ws);

// Gives h that outer size in place, then sends it the size notification.
// Never blocks the caller for long on a program that does not answer.
void SetWindowSize(winsys::WindowSystem& ws, winsys::Handle h,
                   std::int32_t width, std::int32_t height);

void Button2Click(winsys::WindowSystem& ws, const gui::ListControl& list,
                  const gui::TextControl& width, const gui::TextControl& height,
                  const gui::CheckControl& excludeTaskbar);

}  // namespace sizing
