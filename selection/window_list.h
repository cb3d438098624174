// The window list: the visible top-level windows of other programs, by title.
#pragma once

#include <string>

#include "gui/controls.h"
#include "winsys/winsys.h"

namespace selection {

// Stands for a window whose title is empty once trimmed.
inline constexpr char16_t kUntitled[] = u"(без заголовка)";

// The title of h as the system reports it, untrimmed; empty when h has none
// or names no window.
std::u16string GetWindowTitle(winsys::WindowSystem& ws, winsys::Handle h);

// The trimmed title of h, or the untitled placeholder.
std::u16string DisplayTitle(winsys::WindowSystem& ws, winsys::Handle h);

// The handle of the entry at ItemIndex, or 0 when none is selected.
winsys::Handle SelectedWindow(const gui::ListControl& list);

// Rebuilds the list from the top of the Z order down and selects the first
// entry. Leaves out `mainWindow`, every window of our own process, hidden
// windows and the shell's own windows.
void RefreshWindowList(winsys::WindowSystem& ws, gui::ListControl& list,
                       winsys::Handle mainWindow);

}  // namespace selection
