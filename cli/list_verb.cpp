/*
 * Lists the windows that meet the command's target conditions, as a JSON array or a table; finding
 * none is still kDone.
 */
#include "cli/exit_status.h"
#include "cli/targets.h"
#include "cli/verbs.h"
#include "cli/window_report.h"

namespace cli {

ExitStatus RunList(const Command& command, winsys::WindowSystem& ws,
                   const Console& console) {
  const std::vector<selection::WindowFacts> windows =
      selection::DescribeWindows(ws, FindTargets(ws, command.target));
  console.out.Write(command.json ? WindowJsonArray(windows)
                                 : WindowTable(windows));
  return ExitStatus::kDone;
}

}  // namespace cli
