#include "cli/exit_status.h"
#include "cli/targets.h"
#include "cli/verbs.h"
#include "cli/window_report.h"

namespace cli {

ExitStatus RunList(const Command& command, winsys::WindowSystem& ws,
                   const Console& console) {
  std::vector<selection::WindowFacts> windows;
  for (winsys::Handle h : FindTargets(ws, command.target))
    // A window that closed since the walk is no longer there to show.
    if (auto facts = selection::DescribeWindow(ws, h))
      windows.push_back(std::move(*facts));
  console.out.Write(command.json ? WindowJsonArray(windows)
                                 : WindowTable(windows));
  return ExitStatus::kDone;
}

}  // namespace cli
