#include "cli/targets.h"

#include <algorithm>

#include "core/selection/climb.h"
#include "core/selection/window_list.h"
#include "core/selection/window_match.h"

namespace cli {

namespace {

selection::WindowMatch MatchOf(const TargetFilter& filter) {
  selection::WindowMatch match;
  match.title = filter.title;
  match.titleHas = filter.titlePart;
  match.processId = filter.process;
  match.process = filter.processName;
  return match;
}

}  // namespace

std::vector<winsys::Handle> ListedWindows(winsys::WindowSystem& ws,
                                          selection::Cloaked cloaked) {
  std::vector<winsys::Handle> windows;
  for (const selection::WindowEntry& entry :
       selection::ListOtherProgramsWindows(ws, selection::WalkStartAtTop(ws), 0,
                                           cloaked))
    windows.push_back(entry.window);
  return windows;
}

std::vector<winsys::Handle> FindTargets(winsys::WindowSystem& ws,
                                        const TargetFilter& filter) {
  std::vector<winsys::Handle> named;
  if (filter.window) named.push_back(*filter.window);
  if (filter.foreground) named.push_back(ws.ForegroundWindow());
  if (filter.underPointer) {
    winsys::Point p;
    named.push_back(ws.GetCursorPos(p) ? selection::TopLevelWindowAt(ws, p)
                                       : 0);
  }
  std::vector<winsys::Handle> candidates;
  if (named.empty()) {
    candidates =
        ListedWindows(ws, filter.cloaked ? selection::Cloaked::kListed
                                         : selection::Cloaked::kLeftOut);
  } else if (std::all_of(named.begin(), named.end(),
                         [&](winsys::Handle h) { return h == named[0]; }) &&
             named[0] != 0 && ws.IsTopLevel(named[0])) {
    candidates.push_back(named[0]);
  }
  const selection::WindowMatch match = MatchOf(filter);
  std::erase_if(candidates, [&](winsys::Handle h) {
    return !selection::Matches(match, selection::FactsFor(ws, h, match));
  });
  return candidates;
}

}  // namespace cli
