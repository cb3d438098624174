#include "keys/key_target.h"

#include "core/selection/window_list.h"

namespace keys {

winsys::Handle KeyTarget(winsys::WindowSystem& ws) {
  const winsys::Handle h = ws.ForegroundWindow();
  return selection::IsOtherProgramsWindow(ws, h) ? h : 0;
}

}  // namespace keys
