/*
 * Chooses a window's rule: FirstMatch goes through the rules in order, skips those barred by the
 * window's kind, and has Matches compare the rest through a selection::WindowMatch.
 */
#include "keys/rule_match.h"

#include <algorithm>

namespace keys {

bool Matches(const presets::Rule& rule, const selection::MatchFacts& window) {
  if (!rule.process && !rule.title && !rule.titleHas && !rule.windowClass)
    return false;
  selection::WindowMatch match;
  match.process = rule.process;
  match.title = rule.title;
  match.titleHas = rule.titleHas;
  match.windowClass = rule.windowClass;
  return selection::Matches(match, window);
}

bool IsMainWindow(winsys::WindowSystem& ws, winsys::Handle h) {
  return ws.Owner(h) == 0 && ws.HasSizingBorder(h);
}

const presets::Rule* FirstMatch(const std::vector<presets::Rule>& rules,
                                const selection::MatchFacts& window,
                                bool mainWindow) {
  const auto it = std::ranges::find_if(rules, [&](const presets::Rule& r) {
    return (mainWindow || r.dialogs) && Matches(r, window);
  });
  // Points into the caller's vector, so it holds only until that vector is changed or destroyed.
  return it == rules.end() ? nullptr : &*it;
}

}  // namespace keys
