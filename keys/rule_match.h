// Which rule a window's program, title and class call for.
#pragma once

#include <string>
#include <vector>

#include "core/presets/preset.h"
#include "winsys/winsys.h"

namespace keys {

// What a rule can ask of a window.
struct RuleFacts {
  std::u16string process;  // the executable's file name; may be empty
  std::u16string title;    // as the list shows it
  std::u16string windowClass;
};

RuleFacts RuleFactsOf(winsys::WindowSystem& ws, winsys::Handle h);

// Whether every match that the rule gives holds for the window.
bool Matches(const presets::Rule& rule, const RuleFacts& window);

// The first rule in the file's order that the window matches; none when no
// rule does.
const presets::Rule* FirstMatch(const std::vector<presets::Rule>& rules,
                                const RuleFacts& window);

}  // namespace keys
