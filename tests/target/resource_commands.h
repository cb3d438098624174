// What a process holds of the window system and of memory, read from
// outside it, so that a soak can tell whether the utility leaks; and the
// helper holding some of each itself, so that the reading is shown to move.
#pragma once

#include "protocol/command_table.h"

namespace bench {

void AddResourceCommands(CommandTable& commands);

}  // namespace bench
