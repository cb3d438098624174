#include "app/can_resize.h"

namespace main_window {

bool CanResize(winsys::WindowSystem& ws, winsys::Handle h) {
  return h != 0 && ws.IsWindow(h) && ws.IsWindowVisible(h);
}

}  // namespace main_window
