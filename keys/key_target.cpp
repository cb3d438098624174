#include "keys/key_target.h"

#include "core/selection/window_list.h"

namespace keys {

winsys::Handle KeyTarget(winsys::WindowSystem& ws) {
  const winsys::Handle h = ws.ForegroundWindow();
  // A window that is gone is no top-level window either.
  if (h == 0 || !ws.IsTopLevel(h)) return 0;
  if (h == ws.GetDesktopWindow()) return 0;
  if (ws.WindowProcessId(h) == ws.OwnProcessId()) return 0;
  if (selection::IsShellWindow(ws, h)) return 0;
  return h;
}

}  // namespace keys
