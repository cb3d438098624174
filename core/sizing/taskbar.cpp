/*
 * Reads the taskbar's height and subtracts it with wrapping arithmetic; a failed query counts as 0
 * and leaves the size unchanged.
 */
#include "core/sizing/taskbar.h"

namespace sizing {

std::int32_t GetTaskbarHeight(winsys::WindowSystem& ws) {
  winsys::Rect taskbar;
  if (!ws.TaskbarRect(taskbar)) return 0;
  return base::Height(taskbar);
}

base::Size LessTaskbar(winsys::WindowSystem& ws, base::Size size) {
  size.height = base::WrappingSubtract(size.height, GetTaskbarHeight(ws));
  return size;
}

}  // namespace sizing
