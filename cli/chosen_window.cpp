/*
 * Narrows a command's target down to a single window and prints window facts as JSON or as text.
 * ChooseWindow returns a handle only for exactly one match; otherwise it reports why and returns
 * an exit status, so the caller must check which of the two it holds.
 */
#include "cli/chosen_window.h"

#include "base/text.h"
#include "cli/status_report.h"
#include "cli/targets.h"
#include "cli/text_format.h"
#include "cli/window_report.h"

namespace cli {

std::variant<winsys::Handle, ExitStatus> ChooseWindow(const Command& command,
                                                      winsys::WindowSystem& ws,
                                                      const Console& console) {
  const std::vector<winsys::Handle> found = FindTargets(ws, command.target);
  if (found.empty()) {
    return Report(console, ExitStatus::kNoMatch, u"подходящего окна нет");
  }
  // The first match is not taken as a guess: the candidates are listed, so that the user can pick
  // one by its handle.
  if (found.size() > 1) {
    const std::vector<selection::WindowFacts> facts =
        selection::DescribeWindows(ws, found);
    console.out.Write(command.json ? WindowJsonArray(facts)
                                   : WindowTable(facts));
    return Report(console, ExitStatus::kSeveralMatch,
                  u"подходят несколько окон (" +
                      text::IntToStr(static_cast<std::int64_t>(found.size())) +
                      u"); ни одно не тронуто, уточните условия (например, "
                      u"--hwnd)");
  }
  return found[0];
}

void PrintWindow(const selection::WindowFacts& window, bool json,
                 const Console& console) {
  console.out.Write(json ? WindowJson(window, true) + u"\n"
                         : WindowDetails(window));
}

}  // namespace cli
