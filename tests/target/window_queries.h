// Answers about any window on the desktop, the helper's own or another
// program's. They run on the command thread, not the GUI thread, so they
// keep coming while the helper plays a hung program; none of them sends a
// message to a window except the control reads, which have a time limit.
#pragma once

#include "protocol/command_table.h"

namespace bench {

void AddWindowQueries(CommandTable& commands);

}  // namespace bench
