// The taskbar's height, which the size fields add and the check box takes
// off.
#pragma once

#include <cstdint>

#include "base/size.h"
#include "winsys/winsys.h"

namespace sizing {

// The height of the taskbar's rectangle; 0 when the query fails.
std::int32_t GetTaskbarHeight(winsys::WindowSystem& ws);

// `size` with the taskbar's height taken off its height.
base::Size LessTaskbar(winsys::WindowSystem& ws, base::Size size);

}  // namespace sizing
