// Which rule a window's program, title and class call for.
#pragma once

#include <vector>

#include "core/presets/preset.h"
#include "core/selection/window_match.h"

namespace keys {

// Whether every match that the rule gives holds for the window; a rule
// that gives none matches no window.
bool Matches(const presets::Rule& rule, const selection::MatchFacts& window);

// The first rule in the file's order that the window matches; none when no
// rule does.
const presets::Rule* FirstMatch(const std::vector<presets::Rule>& rules,
                                const selection::MatchFacts& window);

}  // namespace keys
