// Which rule a window's program, title and class call for.
#pragma once

#include <vector>

#include "core/presets/preset.h"
#include "core/selection/window_match.h"

namespace keys {

// Whether every match that the rule gives holds for the window; a rule
// that gives none matches no window.
bool Matches(const presets::Rule& rule, const selection::MatchFacts& window);

// Whether h is one of its program's main windows: not owned, with a sizing
// border. Others (dialogs, tool windows, fixed-size boxes) would be
// stretched out of their layout.
bool IsMainWindow(winsys::WindowSystem& ws, winsys::Handle h);

// The first rule in the file's order that the window matches and takes
// (one that is not a main window only where the rule says `dialogs`);
// none when no rule does.
const presets::Rule* FirstMatch(const std::vector<presets::Rule>& rules,
                                const selection::MatchFacts& window,
                                bool mainWindow);

}  // namespace keys
