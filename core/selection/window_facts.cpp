#include "core/selection/window_facts.h"

#include "core/selection/window_list.h"
#include "core/selection/window_program.h"

namespace selection {

std::optional<WindowFacts> DescribeWindow(winsys::WindowSystem& ws,
                                          winsys::Handle h) {
  WindowFacts facts;
  facts.window = h;
  if (h == 0 || !ws.GetWindowRect(h, facts.rect)) return {};
  if (!ws.GetClientRect(h, facts.client)) return {};
  facts.title = GetWindowTitle(ws, h);
  facts.listedTitle = ListedTitle(facts.title);
  facts.processId = AppProcessId(ws, h);
  facts.processName = ws.ProcessName(facts.processId);
  winsys::Rect frame;
  if (ws.VisibleFrame(h, frame)) {
    facts.visibleFrame = frame;
    facts.frameBorder = ws.VisibleFrameBorder(h);
  }
  facts.state = ws.IsMinimized(h)   ? WindowState::kMinimized
                : ws.IsMaximized(h) ? WindowState::kMaximized
                                    : WindowState::kNormal;
  facts.responding = !ws.IsHung(h);
  facts.cloaked = ws.IsCloaked(h);
  facts.elevated = RunsWithHigherRights(ws, h);
  return facts;
}

}  // namespace selection
