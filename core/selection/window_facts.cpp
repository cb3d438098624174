/*
 * Gathers what the system reports of a window into one WindowFacts. Both public functions go
 * through Describe, which gives none once either rectangle cannot be read. They differ in how long
 * their RightsCheck lives: for one window, or for a whole list, whose windows then share it.
 */
#include "core/selection/window_facts.h"

#include "core/selection/window_list.h"
#include "core/selection/window_program.h"

namespace selection {

namespace {

std::optional<WindowFacts> Describe(winsys::WindowSystem& ws, winsys::Handle h,
                                    RightsCheck& rights) {
  WindowFacts facts;
  facts.window = h;
  // The two rectangle reads double as the test that the window exists; no later read ends the
  // description, so a window closing after them is still returned.
  if (h == 0 || !ws.GetWindowRect(h, facts.rect)) return {};
  if (!ws.GetClientRect(h, facts.client)) return {};
  facts.title = GetWindowTitle(ws, h);
  facts.listedTitle = ListedTitle(facts.title);
  // The id and name come from `app`, but the rights below are checked on `owner`.
  const WindowProcesses processes = ProcessesOf(ws, h);
  facts.processId = processes.app;
  facts.processName = ws.ProcessName(facts.processId);
  winsys::Rect frame;
  if (ws.VisibleFrame(h, frame)) {
    facts.visibleFrame = frame;
    facts.frameBorder = ws.VisibleFrameBorder(h);
  }
  facts.state = StateOf(ws, h);
  facts.responding = !ws.IsHung(h);
  facts.cloaked = ws.IsCloaked(h);
  facts.elevated = rights.IsHigher(processes.owner);
  return facts;
}

}  // namespace

WindowState StateOf(winsys::WindowSystem& ws, winsys::Handle h) {
  const std::optional<winsys::ShowState> shown = ws.ShownAs(h);
  if (!shown) return WindowState::kNormal;
  // Every reported state but kMinimized becomes maximized, so a further ShowState value would need
  // its own case here.
  return *shown == winsys::ShowState::kMinimized ? WindowState::kMinimized
                                                 : WindowState::kMaximized;
}

std::optional<winsys::ShowState> ShowStateOf(WindowState state) {
  if (state == WindowState::kMaximized) return winsys::ShowState::kMaximized;
  if (state == WindowState::kMinimized) return winsys::ShowState::kMinimized;
  return std::nullopt;
}

std::optional<WindowFacts> DescribeWindow(winsys::WindowSystem& ws,
                                          winsys::Handle h) {
  RightsCheck rights(ws);
  return Describe(ws, h, rights);
}

std::vector<WindowFacts> DescribeWindows(
    winsys::WindowSystem& ws, const std::vector<winsys::Handle>& windows) {
  RightsCheck rights(ws);
  std::vector<WindowFacts> described;
  for (winsys::Handle h : windows)
    // A window that closed since it was found is no longer there to show.
    if (std::optional<WindowFacts> facts = Describe(ws, h, rights))
      described.push_back(std::move(*facts));
  return described;
}

}  // namespace selection
