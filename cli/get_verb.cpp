#include <cstdint>

#include "cli/chosen_window.h"
#include "cli/status_report.h"
#include "cli/targets.h"
#include "cli/verbs.h"

namespace cli {

ExitStatus RunGet(const Command& command, winsys::WindowSystem& ws,
                  winsys::Handle h, const Console& console) {
  const std::optional<selection::WindowFacts> facts =
      selection::DescribeWindow(ws, h);
  if (!facts) return ReportClosed(console);
  PrintWindow(*facts, command.json, console);
  return ExitStatus::kDone;
}

ExitStatus RunPick(const Command& command, winsys::WindowSystem& ws,
                   const Console& console) {
  // A wait may end early; the delay is kept whole.
  const std::uint64_t until = console.clock.NowMs() + command.delayMs;
  // An early wake only leads to a wait for the rest: of 3000 ms, after 1200, another 1800. Testing
  // now < until keeps the subtraction from wrapping.
  for (std::uint64_t now = console.clock.NowMs(); now < until;
       now = console.clock.NowMs())
    if (!console.clock.Wait(static_cast<unsigned>(until - now)))
      return ReportInterrupted(console);
  // The very rule of --under-pointer, so that both name the same window,
  // and neither the desktop.
  TargetFilter underPointer;
  underPointer.underPointer = true;
  const std::vector<winsys::Handle> found = FindTargets(ws, underPointer);
  // found[0] may be read only when something was found. No window at all and one that gives no
  // facts both end as kNoMatch.
  const std::optional<selection::WindowFacts> facts =
      found.empty() ? std::nullopt : selection::DescribeWindow(ws, found[0]);
  if (!facts)
    return Report(console, ExitStatus::kNoMatch, u"под указателем нет окна");
  PrintWindow(*facts, command.json, console);
  return ExitStatus::kDone;
}

}  // namespace cli
