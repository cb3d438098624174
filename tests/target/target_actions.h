// The commands that change the helper's windows, each run on the GUI thread.
#pragma once

#include "gui_thread_channel.h"
#include "protocol/command_table.h"
#include "target_windows.h"

namespace bench {

void AddTargetActions(CommandTable& commands, GuiThreadChannel& gui,
                      TargetWindows& windows, EventLog& log);

}  // namespace bench
