// The bench's helper target program: another program on the desktop whose
// windows the utility lists, measures and resizes. It takes commands on
// standard input and answers on standard output (see target_actions.cpp,
// self_actions.cpp, shell_actions.cpp, display_actions.cpp,
// window_queries.cpp, resource_commands.cpp and restless_window_actions.cpp
// for the commands), and ends when its input ends.
#include <windows.h>

#include "console_channel.h"
#include "display_actions.h"
#include "event_log.h"
#include "gui_thread_channel.h"
#include "resource_commands.h"
#include "restless_window_actions.h"
#include "self_actions.h"
#include "shell_actions.h"
#include "target_actions.h"
#include "target_windows.h"
#include "window_queries.h"
#include "window_state_actions.h"

namespace {

DWORD WINAPI ServeCommands(void* commands) {
  bench::ServeCommandLines([commands](const std::string& line) {
    return bench::AnswerCommandLine(
        *static_cast<const bench::CommandTable*>(commands), line);
  });
  ExitProcess(0);
}

}  // namespace

int main() {
  // Physical pixels in every answer, as the utility itself sees them.
  SetProcessDPIAware();
  bench::EventLog log;
  bench::TargetWindows windows(log);
  bench::GuiThreadChannel gui;
  bench::CommandTable commands;
  bench::AddWindowQueries(commands);
  bench::AddTargetActions(commands, gui, windows, log);
  bench::AddSelfActions(commands, gui);
  bench::AddShellActions(commands);
  bench::AddDisplayActions(commands);
  bench::AddWindowStateActions(commands, gui);
  bench::TitleFlicker flicker;
  bench::WindowChurn churn;
  bench::WindowStorm storm;
  bench::AddRestlessWindowActions(commands, flicker, churn, storm);
  bench::AddResourceCommands(commands);
  CloseHandle(CreateThread(nullptr, 0, ServeCommands, &commands, 0, nullptr));
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
