/*
 * Turns a command's target options into window handles. FindTargets takes its candidates either
 * from the options that point at one window or, without those, from ListedWindows, then drops
 * those that Matches rejects. The result may hold none, one or several handles, and choosing among
 * them is left to the caller.
 */
#include "cli/targets.h"

#include <algorithm>

#include "base/text.h"
#include "core/selection/climb.h"
#include "core/selection/window_list.h"
#include "core/selection/window_program.h"

namespace cli {

namespace {

bool Matches(winsys::WindowSystem& ws, winsys::Handle h,
             const TargetFilter& filter) {
  // The title is fetched once for both title tests, and not at all when neither is given. The
  // exact test heeds case, the partial one does not.
  if (filter.title || filter.titlePart) {
    const std::u16string listed = selection::DisplayTitle(ws, h);
    if (filter.title && listed != *filter.title) return false;
    if (filter.titlePart &&
        !text::ContainsIgnoringCase(listed, *filter.titlePart))
      return false;
  }
  // The program is asked of only where the filter names one: its class
  // name and process are two more calls a window, a sixth of a plain list.
  if (!filter.process && !filter.processName) return true;
  const winsys::ProcessId process = selection::AppProcessId(ws, h);
  if (filter.process && process != *filter.process) return false;
  if (filter.processName &&
      !selection::IsProgramNamed(ws.ProcessName(process), *filter.processName))
    return false;
  return true;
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
    // A failed cursor query still adds 0. Adding nothing would leave the list empty and widen the
    // search to every listed window.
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
    // Options that name different windows, or a zero handle, leave no candidates.
    candidates.push_back(named[0]);
  }
  // A window named directly must pass the title and process tests too.
  std::erase_if(candidates,
                [&](winsys::Handle h) { return !Matches(ws, h, filter); });
  return candidates;
}

}  // namespace cli
