#include "keys/key_target.h"

#include <utility>

#include "core/selection/window_list.h"

namespace keys {

TargetWindow KeyTarget(winsys::WindowSystem& ws) {
  const winsys::Handle h = ws.ForegroundWindow();
  std::optional<selection::OtherProgramsWindow> read =
      selection::ReadOtherProgramsWindow(ws, h);
  if (!read) return {};
  return {h, read->process, std::move(read->title)};
}

TargetWindow TargetOf(winsys::WindowSystem& ws, winsys::Handle h) {
  if (h == 0) return {};
  // Read without a message to its program, which would delay the resize.
  std::u16string title = selection::ListedTitle(selection::CopiedTitle(ws, h));
  return {h, ws.WindowProcessId(h), std::move(title)};
}

}  // namespace keys
