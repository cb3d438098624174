// One command per operation of the window-system interface.
#pragma once

#include "protocol/command_table.h"
#include "winsys/winsys.h"

namespace bench {

void AddWindowSystemCommands(CommandTable& commands,
                             winsys::WindowSystem& system);

}  // namespace bench
