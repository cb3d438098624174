// The commands with which the helper puts its own window into a state a
// person or the system could: hidden, minimised, maximised, restored, or gone
// with its whole process at once.
#pragma once

#include "gui_thread_channel.h"
#include "protocol/command_table.h"

namespace bench {

void AddWindowStateActions(CommandTable& commands, GuiThreadChannel& gui);

}  // namespace bench
