#include "window_state_actions.h"

#include <windows.h>

#include <map>
#include <string>

#include "win32_fields.h"

namespace bench {

void AddWindowStateActions(CommandTable& commands, GuiThreadChannel& gui) {
  // showas H STATE: the window takes that state; "show" shows it as it
  // was, without activating it; "showminimized" keeps it active, as a window
  // minimised while in the foreground may stay.
  commands["showas"] = [&](const Arguments& args) {
    static const std::map<std::string, int> kStates = {
        {"show", SW_SHOWNOACTIVATE},         {"hide", SW_HIDE},
        {"minimize", SW_MINIMIZE},           {"maximize", SW_MAXIMIZE},
        {"showminimized", SW_SHOWMINIMIZED}, {"restore", SW_RESTORE}};
    HWND window;
    if (args.size() != 2 || !ParseHandle(args[0], window) ||
        kStates.count(args[1]) == 0) {
      return Fail(
          "usage: showas H show|hide|minimize|maximize|showminimized|restore");
    }
    const int state = kStates.at(args[1]);
    return gui.Run([&] {
      ShowWindow(window, state);
      return Ok();
    });
  };
  // terminate: the process ends at once, as when it is killed; no reply.
  commands["terminate"] = [](const Arguments&) {
    TerminateProcess(GetCurrentProcess(), 1);
    return Fail("still running");
  };
}

}  // namespace bench
