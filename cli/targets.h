// Finding the windows that a command's target options name.
#pragma once

#include <vector>

#include "cli/command.h"
#include "core/selection/window_list.h"
#include "winsys/winsys.h"

namespace cli {

// The windows of other programs that the main window would list, in its
// order, as a program without windows of its own sees them; with the
// cloaked ones among them when asked.
std::vector<winsys::Handle> ListedWindows(
    winsys::WindowSystem& ws,
    selection::Cloaked cloaked = selection::Cloaked::kLeftOut);

// The windows that every given part of `filter` names. --hwnd, --foreground
// and --under-pointer name one top-level window each, listed or not; without
// them the listed windows are narrowed.
std::vector<winsys::Handle> FindTargets(winsys::WindowSystem& ws,
                                        const TargetFilter& filter);

}  // namespace cli
