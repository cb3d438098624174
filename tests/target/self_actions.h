// The commands with which the helper acts as a program on its own would:
// it resizes and retitles its own windows and puts text on the clipboard.
#pragma once

#include "gui_thread_channel.h"
#include "protocol/command_table.h"

namespace bench {

void AddSelfActions(CommandTable& commands, GuiThreadChannel& gui);

}  // namespace bench
