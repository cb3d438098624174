#include "cli/chosen_window.h"
#include "cli/exit_status.h"
#include "cli/verbs.h"
#include "core/selection/climb.h"

namespace cli {

int RunGet(const Command& command, winsys::WindowSystem& ws,
           const Console& console) {
  const std::variant<winsys::Handle, int> chosen =
      ChooseWindow(command, ws, console);
  if (const int* status = std::get_if<int>(&chosen)) return *status;
  const std::optional<selection::WindowFacts> facts =
      selection::DescribeWindow(ws, std::get<winsys::Handle>(chosen));
  if (!facts) return ReportClosed(console);
  PrintWindow(*facts, command.json, console);
  return kDone;
}

int RunPick(const Command& command, winsys::WindowSystem& ws,
            const Console& console) {
  if (!console.clock.Wait(command.delayMs)) {
    console.err.Write(u"sizer-cli: прервано\n");
    return kNoMatch;
  }
  winsys::Point pointer;
  const winsys::Handle h =
      ws.GetCursorPos(pointer) ? selection::TopLevelWindowAt(ws, pointer) : 0;
  const std::optional<selection::WindowFacts> facts =
      selection::DescribeWindow(ws, h);
  if (!facts) {
    console.err.Write(u"sizer-cli: под указателем нет окна\n");
    return kNoMatch;
  }
  PrintWindow(*facts, command.json, console);
  return kDone;
}

}  // namespace cli
