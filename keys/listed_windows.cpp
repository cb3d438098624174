#include "keys/listed_windows.h"

#include "core/selection/window_list.h"

namespace keys {

std::vector<winsys::Handle> ListedWindows(winsys::WindowSystem& ws) {
  std::vector<winsys::Handle> windows;
  for (const selection::WindowEntry& entry :
       selection::ListOtherProgramsWindows(ws, selection::WalkStartAtTop(ws),
                                           0))
    // Not the taskbar, which the list shows untitled.
    if (selection::IsOtherProgramsWindow(ws, entry.window))
      windows.push_back(entry.window);
  return windows;
}

}  // namespace keys
