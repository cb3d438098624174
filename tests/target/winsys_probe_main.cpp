// Runs the program's real window-system operations, one per command line,
// so that the driver can check each against windows whose truth it knows:
// the helper target's. Each command is named after the operation; handles,
// numbers and texts come and go as in the helper target's commands.
#include <windows.h>

#include "console_channel.h"
#include "protocol/command_table.h"
#include "winsys/win32/win32_window_system.h"
#include "winsys_commands.h"

int main() {
  // Physical pixels, as in the utility, whose manifest asks for them.
  SetProcessDPIAware();
  winsys::Win32WindowSystem system;
  bench::CommandTable commands;
  bench::AddWindowSystemCommands(commands, system);
  bench::ServeCommandLines([&](const std::string& line) {
    return bench::AnswerCommandLine(commands, line);
  });
  return 0;
}
