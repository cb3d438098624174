#include "core/selection/window_match.h"

#include "base/text.h"
#include "core/selection/window_list.h"
#include "core/selection/window_program.h"

namespace selection {

MatchFacts FactsOf(winsys::WindowSystem& ws, winsys::Handle h) {
  MatchFacts facts;
  facts.processId = AppProcessId(ws, h);
  facts.process = ws.ProcessName(facts.processId);
  facts.title = DisplayTitle(ws, h);
  facts.windowClass = ws.ClassName(h);
  return facts;
}

MatchFacts FactsFor(winsys::WindowSystem& ws, winsys::Handle h,
                    const WindowMatch& match) {
  MatchFacts facts;
  if (match.title || match.titleHas) facts.title = DisplayTitle(ws, h);
  if (match.processId || match.process) facts.processId = AppProcessId(ws, h);
  if (match.process) facts.process = ws.ProcessName(facts.processId);
  if (match.windowClass) facts.windowClass = ws.ClassName(h);
  return facts;
}

bool Matches(const WindowMatch& match, const MatchFacts& window) {
  if (match.title && window.title != *match.title) return false;
  if (match.titleHas &&
      !text::ContainsIgnoringCase(window.title, *match.titleHas))
    return false;
  if (match.processId && window.processId != *match.processId) return false;
  if (match.process && !IsProgramNamed(window.process, *match.process))
    return false;
  if (match.windowClass &&
      !text::SameIgnoringCase(window.windowClass, *match.windowClass))
    return false;
  return true;
}

}  // namespace selection
