/*
 * Rejects the null handle first, then a handle that names no window, then a hidden window.
 */
#include "core/sizing/can_resize.h"

namespace sizing {

bool CanResize(winsys::WindowSystem& ws, winsys::Handle h) {
  return h != 0 && ws.IsWindow(h) && ws.IsWindowVisible(h);
}

}  // namespace sizing
