#include "core/selection/window_program.h"

namespace selection {

namespace {

// The frame host's frame window, and the app's own window inside it.
constexpr char16_t kAppFrameClass[] = u"ApplicationFrameWindow";
constexpr char16_t kAppWindowClass[] = u"Windows.UI.Core.CoreWindow";

}  // namespace

winsys::ProcessId AppProcessId(winsys::WindowSystem& ws, winsys::Handle h) {
  const winsys::ProcessId own = ws.WindowProcessId(h);
  if (ws.ClassName(h) != kAppFrameClass) return own;
  const winsys::Handle app = ws.FindChildOfClass(h, kAppWindowClass);
  const winsys::ProcessId appProcess = app ? ws.WindowProcessId(app) : 0;
  return appProcess != 0 ? appProcess : own;
}

bool RunsWithHigherRights(winsys::WindowSystem& ws, winsys::Handle h) {
  const winsys::ProcessId process = ws.WindowProcessId(h);
  if (process == 0) return false;
  const std::optional<std::uint32_t> theirs = ws.IntegrityLevel(process);
  if (!theirs) return false;
  const std::optional<std::uint32_t> ours =
      ws.IntegrityLevel(ws.OwnProcessId());
  return ours && *theirs > *ours;
}

}  // namespace selection
