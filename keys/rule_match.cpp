#include "keys/rule_match.h"

#include <algorithm>

#include "base/text.h"
#include "core/selection/window_list.h"
#include "core/selection/window_program.h"

namespace keys {

RuleFacts RuleFactsOf(winsys::WindowSystem& ws, winsys::Handle h) {
  return {ws.ProcessName(selection::AppProcessId(ws, h)),
          selection::DisplayTitle(ws, h), ws.ClassName(h)};
}

bool Matches(const presets::Rule& rule, const RuleFacts& window) {
  if (!rule.process && !rule.title && !rule.titleHas && !rule.windowClass)
    return false;
  if (rule.process && !selection::IsProgramNamed(window.process, *rule.process))
    return false;
  if (rule.title && window.title != *rule.title) return false;
  if (rule.titleHas &&
      !text::ContainsIgnoringCase(window.title, *rule.titleHas))
    return false;
  // Class names are told apart by the system without letter case.
  if (rule.windowClass &&
      !text::SameIgnoringCase(window.windowClass, *rule.windowClass))
    return false;
  return true;
}

const presets::Rule* FirstMatch(const std::vector<presets::Rule>& rules,
                                const RuleFacts& window) {
  const auto it = std::ranges::find_if(
      rules, [&](const presets::Rule& r) { return Matches(r, window); });
  return it == rules.end() ? nullptr : &*it;
}

}  // namespace keys
