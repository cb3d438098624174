#include "cli/chosen_window.h"
#include "cli/status_report.h"
#include "cli/targets.h"
#include "cli/verbs.h"

namespace cli {

ExitStatus RunGet(const Command& command, winsys::WindowSystem& ws,
                  const Console& console) {
  const std::variant<winsys::Handle, ExitStatus> chosen =
      ChooseWindow(command, ws, console);
  if (const ExitStatus* status = std::get_if<ExitStatus>(&chosen))
    return *status;
  const std::optional<selection::WindowFacts> facts =
      selection::DescribeWindow(ws, std::get<winsys::Handle>(chosen));
  if (!facts) return ReportClosed(console);
  PrintWindow(*facts, command.json, console);
  return ExitStatus::kDone;
}

ExitStatus RunPick(const Command& command, winsys::WindowSystem& ws,
                   const Console& console) {
  if (!console.clock.Wait(command.delayMs)) return ReportInterrupted(console);
  // The very rule of --under-pointer, so that both name the same window,
  // and neither the desktop.
  TargetFilter underPointer;
  underPointer.underPointer = true;
  const std::vector<winsys::Handle> found = FindTargets(ws, underPointer);
  const std::optional<selection::WindowFacts> facts =
      found.empty() ? std::nullopt : selection::DescribeWindow(ws, found[0]);
  if (!facts)
    return Report(console, ExitStatus::kNoMatch, u"под указателем нет окна");
  PrintWindow(*facts, command.json, console);
  return ExitStatus::kDone;
}

}  // namespace cli
