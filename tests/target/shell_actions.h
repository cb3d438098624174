// The commands with which the helper plays the shell restarting: it forgets
// a program's notification-area icon, as a new shell knows none, and tells
// every top-level window that the taskbar is there again.
#pragma once

#include "protocol/command_table.h"

namespace bench {

void AddShellActions(CommandTable& commands);

}  // namespace bench
